// indpunt.h - a flat table from record addresses to a number, for the
// walks of a floor that meet each support, piece or panel many times (its
// copy, its release, its support table).
//
// One block of slots, open addressing with linear probing: no allocation
// per entry, so building and dropping it costs next to nothing beside the
// floor it indexes.  Entries are never removed; a null address is no key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class indice_punteros {
public:
    // Empties the table, with room for about n entries before it grows.
    void prepara(size_t n)
    {
        size_t capacidad = 16;
        while (capacidad < 2 * n + 2) capacidad *= 2;
        huecos_.assign(capacidad, hueco{});
        ocupados_ = 0;
    }
    // Adds clave with valor unless it is there: answers the entry's value
    // and whether it was added.  A null clave is not added.
    std::pair<int, bool> anyade(const void *clave, int valor)
    {
        if (clave == nullptr) return {valor, false};
        if (2 * (ocupados_ + 1) > huecos_.size()) crece();
        hueco &h = busca(clave);
        if (h.clave != nullptr) return {h.valor, false};
        h = {clave, valor};
        ocupados_++;
        return {valor, true};
    }
    // The value of clave, or ausente.
    int valor(const void *clave, int ausente) const
    {
        const hueco *h = encuentra(clave);
        return h != nullptr ? h->valor : ausente;
    }
    bool contiene(const void *clave) const { return encuentra(clave) != nullptr; }

private:
    struct hueco {
        const void *clave = nullptr;
        int valor = 0;
    };
    std::vector<hueco> huecos_;
    size_t ocupados_ = 0;

    size_t inicio(const void *clave) const
    {
        uint64_t x = (uint64_t)(uintptr_t)clave;
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccdULL;
        x ^= x >> 33;
        return (size_t)x & (huecos_.size() - 1);
    }
    // The slot of clave, or the free slot where it would go.
    hueco &busca(const void *clave)
    {
        const size_t mascara = huecos_.size() - 1;
        for (size_t i = inicio(clave);; i = (i + 1) & mascara)
            if (huecos_[i].clave == clave || huecos_[i].clave == nullptr) return huecos_[i];
    }
    const hueco *encuentra(const void *clave) const
    {
        if (clave == nullptr || huecos_.empty()) return nullptr;
        const size_t mascara = huecos_.size() - 1;
        for (size_t i = inicio(clave);; i = (i + 1) & mascara) {
            if (huecos_[i].clave == clave) return &huecos_[i];
            if (huecos_[i].clave == nullptr) return nullptr;
        }
    }
    void crece()
    {
        std::vector<hueco> viejos;
        viejos.swap(huecos_);
        prepara(viejos.size());
        for (const hueco &h : viejos)
            if (h.clave != nullptr) {
                busca(h.clave) = h;
                ocupados_++;
            }
    }
};
