// prueba_composicion_leida.h - a composition directory read back with the
// composition's own readers (the installation's devices and format list,
// FORMATFA.LSO, LUMBRA.EDI with its TABLAS), for the tests that check what
// a run left there.  Header only; the test links velk_composition_lumbra.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "formato.h"
#include "formato_lista.h"
#include "superfam.h"
#include "superpla.h"
#include "tablaray.h"
#include "velkperi.h"

struct prueba_composicion_leida {
    lista_perifericos_t perif = {0, nullptr};
    std::vector<formarray_t *> entradas;
    superfam_perifericos_t por_periferico;   // each device's real sizes
    array_t *falsos = nullptr;
    tablarray_t *tablas = nullptr;
    SuperPlano *sp = superpla_crea();
    std::string error;
    bool ok = false;
    // dir: the directory's system path.
    explicit prueba_composicion_leida(const std::filesystem::path &dir)
    {
        perif_lee_perifericos(&perif);
        lista_formatos_t *l = fmtl_lee();
        for (int32_t i = 0; i < fmtl_num_entradas(l); i++) entradas.push_back(formarray_crea(l, i));
        fmtl_libera(&l);
        for (uint16_t p = 0; p < perif.numero; p++)
            por_periferico.push_back(perif.lista[p].formato < entradas.size() ? entradas[perif.lista[p].formato] : nullptr);
        if (!superfor_lee_falsos(&falsos, dir.c_str(), &error)) return;
        superpla_entorno_t e = {&por_periferico, &falsos, nullptr, dir.c_str(), nullptr, nullptr, nullptr};
        FILE *f = fopen((dir / "LUMBRA.EDI").c_str(), "rb");
        if (f == nullptr) {
            error = "no LUMBRA.EDI";
            return;
        }
        ok = superpla_lee(sp, f, &tablas, e, nullptr, &error);
        fclose(f);
    }
    prueba_composicion_leida(const prueba_composicion_leida &) = delete;
    prueba_composicion_leida &operator=(const prueba_composicion_leida &) = delete;
    ~prueba_composicion_leida()
    {
        superpla_destruye(&sp);
        superfor_destruye(&falsos);
        tablarray_libera(&tablas);
        for (formarray_t *&f : entradas) formarray_destruye(&f);
        perif_libera_perifericos(&perif);
    }
    superpla_entorno_t entorno(const std::filesystem::path &dir) const
    {
        return {&por_periferico, const_cast<array_t **>(&falsos), tablas, dir.c_str(), nullptr, nullptr, nullptr};
    }
};
