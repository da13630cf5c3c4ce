#pragma once

#include <cstdint>
#include <memory>

// One entry of the index stack, allocated on its own from the heap.
struct IndexStackNode {
    std::int16_t value = 0;
    std::unique_ptr<IndexStackNode> next; // the node below; null at the bottom
};

// A stack of element indices as a singly linked list: one node allocated per
// push and released per pop. It also keeps its height and the largest height
// it has reached, so that the depth a sort needs can be observed.
class IndexStack {
  public:
    IndexStack() = default;
    ~IndexStack() { clear(); }
    IndexStack(const IndexStack&) = delete;
    IndexStack& operator=(const IndexStack&) = delete;

    // Empties the stack, releasing every node.
    void clear();
    void push(std::int16_t value);
    // The top value, removed; -1 (and no change) when the stack is empty.
    std::int16_t pop();
    bool isEmpty() const { return head == nullptr; }

    // Number of nodes now, and the most there have been since construction.
    int size() const { return height; }
    int maxSize() const { return maxHeight; }

  private:
    std::unique_ptr<IndexStackNode> head;
    int height = 0;
    int maxHeight = 0;
};
