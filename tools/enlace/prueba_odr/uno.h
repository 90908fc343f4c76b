#pragma once
struct registro_t {
    int a;
};
int uno_valor(const registro_t *r);
