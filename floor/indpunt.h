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
    // f(clave, valor) for every entry, in no fixed order.
    template <typename F> void para_cada(F f) const
    {
        for (const hueco &h : huecos_)
            if (h.clave != nullptr) f(h.clave, h.valor);
    }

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

// The table a function keeps from one call to the next, so that a walk run
// over and over (two copies and two releases of a floor for each wall the
// generation enters) allocates and releases no large block each time; a
// nested call, should there be one, takes a table of its own.
class indice_punteros_guardado {
public:
    indice_punteros_guardado(indice_punteros &guardado, bool &ocupado)
        : ocupado_(ocupado), propio_(!ocupado), tabla_(propio_ ? &guardado : &local_)
    {
        ocupado_ = true;
    }
    ~indice_punteros_guardado()
    {
        if (propio_) ocupado_ = false;
    }
    indice_punteros_guardado(const indice_punteros_guardado &) = delete;
    indice_punteros_guardado &operator=(const indice_punteros_guardado &) = delete;
    indice_punteros &operator*() { return *tabla_; }
    indice_punteros *operator->() { return tabla_; }

private:
    bool &ocupado_;
    bool propio_;
    indice_punteros local_;
    indice_punteros *tabla_;
};
