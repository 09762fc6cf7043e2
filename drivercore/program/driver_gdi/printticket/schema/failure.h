// Inside the provider a failure travels as an exception that carries its HRESULT.
#pragma once

#include <windows.h>

class CXDException {
public:
    explicit CXDException(HRESULT result) : result_(result) {}

    HRESULT Result() const { return result_; }

private:
    HRESULT result_;
};

// Throws a failure, and passes a success code on.
inline HRESULT Check(HRESULT result)
{
    if (FAILED(result))
        throw CXDException(result);
    return result;
}

// The way back: the body's own answer, or the failure that it threw.
template <class Body>
HRESULT Attempt(Body&& body)
{
    try {
        return body();
    } catch (const CXDException& failure) {
        return failure.Result();
    }
}

// Runs the body, and answers any failure that it throws as this one.
template <class Body>
auto FailingAs(HRESULT result, Body&& body)
{
    try {
        return body();
    } catch (const CXDException&) {
        throw CXDException(result);
    }
}
