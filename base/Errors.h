#pragma once
// The error classes raised by the toolkit and caught by the one dispatch point.

#include <exception>
#include <string>

class Exception : public std::exception
{
public:
    explicit Exception(std::string message) : Message(std::move(message)) {}
    const char* what() const noexcept override { return Message.c_str(); }

    std::string Message;
};

class EFOpenError : public Exception
{
public:
    using Exception::Exception;
};

class EInvalidGraphic : public Exception
{
public:
    using Exception::Exception;
};

class EMCIDeviceError : public Exception
{
public:
    using Exception::Exception;
};

// A library the sound needs cannot be loaded: the file is not to blame, so the message names the
// library.
class ESoundLibraryError : public EMCIDeviceError
{
public:
    using EMCIDeviceError::EMCIDeviceError;
};

class EListError : public Exception
{
public:
    using Exception::Exception;
};
