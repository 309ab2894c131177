#pragma once
// CL_String, the kit's text: made from texts and numbers, joined, cut and read.

#include "cl_object.h"

#include <string>

class CL_String : public CL_Object {
public:
    CL_String() = default;
    CL_String(const char* text) : text(text != nullptr ? text : "") {}
    // The value in decimal, right-aligned and padded to at least minWidth.
    CL_String(long value, int minWidth, char pad = ' ');

    const char* AsPtr() const { return text.c_str(); }
    long Size() const { return static_cast<long>(text.size()); }
    // count characters from start (0-based), cut at the end of the text.
    CL_String Subs(long start, long count) const;
    // The leading integer: blanks skipped, an optional minus sign, then
    // decimal digits up to the first other character; 0 without digits.
    long AsLong() const;

    CL_String operator+(const CL_String& o) const { return CL_String(text + o.text); }
    CL_String operator+(const char* o) const { return *this + CL_String(o); }
    bool operator==(const CL_String& o) const { return text == o.text; }
    bool operator==(const char* o) const { return text == (o != nullptr ? o : ""); }
    const char* ClassName() const override { return "CL_String"; }

private:
    explicit CL_String(std::string s) : text(std::move(s)) {}
    std::string text;
};
