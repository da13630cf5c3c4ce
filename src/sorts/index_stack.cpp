/*
 * Keeps the stack by moving owning pointers between head and the nodes, so each node has one owner
 * and is freed as it leaves the chain.
 */
#include "sorts/index_stack.h"

#include <utility>

void IndexStack::clear() {
    // Node by node, so that a long chain is not released recursively.
    while (head != nullptr) {
        head = std::move(head->next);
    }
    // maxHeight is left alone, so the peak survives clearing.
    height = 0;
}

void IndexStack::push(std::int16_t value) {
    auto node = std::make_unique<IndexStackNode>();
    node->value = value;
    node->next = std::move(head);
    head = std::move(node);
    ++height;
    if (height > maxHeight) {
        maxHeight = height;
    }
}

std::int16_t IndexStack::pop() {
    if (head == nullptr) {
        return -1;
    }
    const std::int16_t value = head->value;
    head = std::move(head->next);
    --height;
    return value;
}
