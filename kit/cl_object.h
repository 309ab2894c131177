#pragma once
// CL_Object, the root of the kit's classes.

// Anything a kit container may own and delete through a base pointer.
class CL_Object {
public:
    virtual ~CL_Object() = default;
    virtual const char* ClassName() const { return "CL_Object"; }
    virtual int ClassId() const { return 0; }
};
