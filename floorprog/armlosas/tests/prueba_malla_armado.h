// prueba_malla_armado.h - a slab mesh's reinforcement file for the tests of
// the modification commands: the floor of prueba_planta_armado.h with mesh
// 1, its file MA001.ALO written from bar tables (direction H along x, top
// or bottom face), the stretches of its alignments, the edit copy taken as
// a command takes it, and the file's bytes before and after.  Header only.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fal.h"
#include "malpaq.h"
#include "modarml.h"
#include "prueba_planta_armado.h"
#include "velkdir.h"

// One bar line of the fixture along x at height y: [x0, x1], its bundle
// place, grouping key (0 none) and grouping line [l0, l1].
struct barra_prueba_t {
    double x0, x1, y;
    int lugar = 1, clave = 0;
    double l0 = 0, l1 = 0;
    double pI = 0, pD = 0;
    int diam = 2, cada = 30;
    int texto = 0;
};

class PruebaMallaArmado : public PruebaPlantaArmado {
protected:
    char IoS_ = 'I';
    int tipo_ = 0;   // 0 solid, 2 waffle
    std::vector<mal_tramo_t> tramos_;
    mal_entorno_t entorno_ = {};
    const char *ruta_ = "/OBRAS/PRUEBA.RES/MA001.ALO";

    void SetUp() override
    {
        PruebaPlantaArmado::SetUp();
        losa_con_malla();
        vdir_crea_directorios_de_fichero(ruta_);
        vdefCambiosArmLos = 0;
    }
    void TearDown() override
    {
        fal_cierra_fichero();
        mal_libera_paquete();
        mal_borra_copias(pl_);
        unsetenv("AGRUP_RETIC");
        PruebaPlantaArmado::TearDown();
    }
    static double y_de(int A) { return 0.5 * A; }
    // The file with nAlin H alignments; alineaciones[A] the bars of
    // alignment A, a grouping key k making (or joining) the grouping of
    // keys (k, k), numbered in order of first appearance.  Every alignment
    // gets the stretch x 0..10, depths 0.25 m and 0.20 m hooks.
    void crea(int nAlin, const std::vector<std::vector<barra_prueba_t>> &alineaciones)
    {
        int nl = 1, nh = nAlin, nv = 0;
        ASSERT_TRUE(fal_abre_ruta(ruta_, 'E', &nl, &nh, &nv, nullptr));
        vdefCambiosArmLos = 1;
        for (size_t A = 0; A < alineaciones.size(); A++) graba(A, alineaciones[A]);
        fal_cierra_fichero();
        vdefCambiosArmLos = 0;
        tramos_.clear();
        for (int A = 0; A < nAlin; A++) tramos_.push_back({A, {0, y_de(A)}, {10, y_de(A)}, 0.25, 0.25, 0.2, 0.2});
        entorno_ = {1, tipo_, 'H', IoS_, &tramos_, nullptr};
    }
    void graba(size_t A, const std::vector<barra_prueba_t> &barras)
    {
        std::vector<fal_t> v(barras.size());
        for (size_t k = 0; k < barras.size(); k++) {
            const barra_prueba_t &b = barras[k];
            fal_t &f = v[k];
            f = {};
            f.xgi = b.x0, f.ygi = b.y, f.xgd = b.x1, f.ygd = b.y;
            f.numero_en_paquete = (int8_t)b.lugar, f.indDiam = (uint8_t)b.diam, f.cada = (uint8_t)b.cada;
            f.pataI = b.pI, f.pataD = b.pD, f.con_texto = (uint8_t)b.texto;
            f.grupoI = f.grupoD = (int16_t)(b.clave ? b.clave : -1);
            if (b.clave) f.lin_agrup[0] = b.l0, f.lin_agrup[1] = b.y, f.lin_agrup[2] = b.l1, f.lin_agrup[3] = b.y;
            f.sig = k + 1 < v.size() ? &v[k + 1] : nullptr;
        }
        ASSERT_TRUE(fal_borra_alineacion((int)A, 'H', IoS_));
        for (const fal_t &f : v) {
            const int cada = tipo_ == 2 ? f.cada : f.cada * 5;
            ASSERT_TRUE(fal_anyade_barra((int)A, 'H', IoS_, f.indDiam, cada, f.pataI, f.pataD, f.xgi, f.ygi, f.xgd,
                                        f.ygd, f.grupoI, f.grupoD, f.numero_en_paquete, tipo_ == 2 ? 'R' : 'L',
                                        f.lin_agrup[0], f.lin_agrup[1], f.lin_agrup[2], f.lin_agrup[3], 0, 0, -1, -1,
                                        0, 0, f.con_texto));
        }
    }
    // The edit copy, as a pick takes it, and the file opened for the change.
    void abre()
    {
        ASSERT_TRUE(mal_copia_antes_de_cambiar(1, FALSO, pl_));
        int nl, nh, nv;
        ASSERT_TRUE(fal_abre_ruta(ruta_, 'L', &nl, &nh, &nv, nullptr));
    }
    // The file opened again to read what a command left.
    void reabre()
    {
        int nl, nh, nv;
        ASSERT_TRUE(fal_abre_ruta(ruta_, 'L', &nl, &nh, &nv, nullptr));
    }
    std::string bytes() { return UnidadPrueba::lee(unidad.en("OBRAS/PRUEBA.RES/MA001.ALO")); }
    bool hay_copia() { return std::filesystem::exists(unidad.en("OBRAS/PRUEBA.TMP/MA001.ALO")); }
    // Offsets where two forms of the file differ.
    static std::vector<size_t> diferencias(const std::string &a, const std::string &b)
    {
        std::vector<size_t> r;
        for (size_t i = 0; i < std::max(a.size(), b.size()); i++)
            if (i >= a.size() || i >= b.size() || a[i] != b[i]) r.push_back(i);
        return r;
    }
    // Record positions of grouping G (member order).
    std::vector<uint32_t> posiciones(int G)
    {
        std::vector<uint32_t> r;
        fal_t *g = nullptr;
        EXPECT_TRUE(fal_lee_agrupacion(G, 'H', IoS_, &g, nullptr, nullptr, nullptr));
        for (fal_t *f = g; f; f = f->sig) r.push_back(f->pos);
        fal_libera_barras(g);
        return r;
    }
    // Alignment A read back (bundle order), the caller frees.
    fal_t *lee(int A)
    {
        fal_t *l = nullptr;
        int n = 0;
        EXPECT_TRUE(fal_lee_barras_alineacion(A, 'H', IoS_, &l, &n, FALSO, nullptr));
        return l;
    }
    // The bars of A as [x0, x1] pairs with place and grouping.
    struct leida_t {
        double x0, x1;
        int lugar, agru;
        double pI, pD;
        int texto, diam;
    };
    std::vector<leida_t> barras(int A)
    {
        std::vector<leida_t> r;
        fal_t *l = lee(A);
        for (fal_t *f = l; f; f = f->sig)
            r.push_back({f->xgi, f->xgd, std::abs(f->numero_en_paquete), f->nAgrupacion, f->pataI, f->pataD,
                         f->con_texto, f->indDiam});
        fal_libera_barras(l);
        return r;
    }
    // The first bar of alignment A of grouping G (or outside groupings).
    static fal_t *primera_de(fal_t *l, int G)
    {
        for (fal_t *f = l; f; f = f->sig)
            if (f->nAgrupacion == G && std::abs(f->numero_en_paquete) == 1) return f;
        return nullptr;
    }
    // modpaq of the bundle of grouping G in alignment A; the list stays the
    // caller's (in *lista).
    fal_t *prepara(int A, int G, fal_t **lista)
    {
        *lista = lee(A);
        fal_t *p = primera_de(*lista, G);
        EXPECT_NE(p, nullptr);
        EXPECT_TRUE(mal_prepara_paquete(*lista, p, {0, y_de(A)}, {10, y_de(A)}, 0.25, 0.25, 0, 1, tipo_, FALSO, 1,
                                        'H', IoS_));
        return p;
    }
    // Runs the command twice: once dropped (the file byte for byte as
    // before, the copy gone), once kept (the change stays, no copy left).
    template <class F> void guarda_y_descarta(F cambio)
    {
        const std::string antes = bytes();
        abre();
        cambio();
        fal_cierra_fichero();
        EXPECT_NE(bytes(), antes);
        EXPECT_EQ(vdefCambiosArmLos, 2);
        mal_restaura_copias(pl_);
        EXPECT_EQ(bytes(), antes);
        EXPECT_FALSE(hay_copia());
        abre();
        cambio();
        fal_cierra_fichero();
        const std::string despues = bytes();
        mal_borra_copias(pl_);
        EXPECT_EQ(bytes(), despues);
        EXPECT_FALSE(hay_copia());
        EXPECT_EQ(vdefCambiosArmLos, 0);
    }
};
