#pragma once
// CL_ObjectSequence, a sequence of pointers to kit objects.

#include "cl_object.h"

#include <vector>

// A sequence of pointers to objects of type T. DestroyContents deletes them.
template <class T> class CL_ObjectSequence : public CL_Object {
public:
    CL_ObjectSequence() = default;
    CL_ObjectSequence(const CL_ObjectSequence&) = delete;
    CL_ObjectSequence& operator=(const CL_ObjectSequence&) = delete;
    // Does not delete the elements: their owner calls DestroyContents.
    ~CL_ObjectSequence() override = default;

    long Add(T* element)
    {
        items.push_back(element);
        return static_cast<long>(items.size()) - 1;
    }
    T* operator[](long index) const { return items[static_cast<std::size_t>(index)]; }
    long Size() const { return static_cast<long>(items.size()); }
    void DestroyContents()
    {
        for (T* element : items) {
            delete element;
        }
        items.clear();
    }
    const char* ClassName() const override { return "CL_ObjectSequence"; }

private:
    std::vector<T*> items;
};
