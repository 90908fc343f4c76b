// prueba_despiece.h - a two-span frame for the tests of the reinforcement
// object and its bar schedules: spans 4 long and 0.60 deep along x at
// level 0, node points at 0, 4 and 8 (in drawing units of the divisor), two
// diameters (16 and 20) of one steel, the options of a beam plan filled as
// a drawing caller fills them, and bars appended by their points.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "datmater.h"
#include "p_armado.h"
#include "p_barra.h"
#include "p_despba.h"
#include "p_portico.h"
#include "portdef.h"
#include "portico.h"
#include "prueba_informes.h"
#include "prueba_portico.h"
#include "prueba_salidas.h"
#include "vigbarra.h"
#include "vigdatos.h"

// Prepares everything arm_Crear() takes, so that a test only adds bars and asks for the
// reinforcement object. SetUp() points the global DatMater at the fixture's own steel and
// diameters, makes the frame and calls opciones() for the options and node points. A test then
// adds bars with anyade() and calls crea(), and can read a schedule's bars with barras_de().
// TearDown() frees it all and puts DatMater back.
struct PtDesp {
    double dl, dt, dz;
};

class PruebaDespiece : public PruebaSalidas {
protected:
    char nombre16[4] = "d16", nombre20[4] = "d20";
    diametro_t diams[2] = {};
    serie_diametros_t serie = {2, diams};
    acero_t acero = {};
    datmater_t antes = {};
    struct portico *p = nullptr;
    array_t *vertices = nullptr;
    opc_portico_t opc = {};
    armado_portico_t *arm = nullptr;

    void SetUp() override
    {
        PruebaSalidas::SetUp();
        diams[0].nombre = nombre16;
        diams[0].diametro_mm = 16.;
        diams[1].nombre = nombre20;
        diams[1].diametro_mm = 20.;
        diams[1].indDiamAbs = 1;
        // Saved before the global is changed, because the pointers set next aim at members that
        // end with this fixture.
        antes = DatMater;
        DatMater.numAceros = 1;
        DatMater.acero = &acero;
        DatMater.serie = &serie;
        prueba_escribe_catalogo(unidad, "UNIDIR", 1300, {{482, "Piel"}, {1256, "a capa"}, {1259, "Montaje de alas"}});
        prueba_escribe_catalogo(unidad, "PORTICO", 200, {});
        p = prueba_portico_crea(2, 4., 0., "P1");
        opciones(50);
    }
    void TearDown() override
    {
        // The reinforcement object goes first, while the options, vertices and frame it was built
        // from still exist.
        if (arm != nullptr) arm_Destruir(arm);
        port_libera_opciones(&opc);
        if (vertices != nullptr) arr_Destruir(vertices);
        vig_libera_portico(p);
        DatMater = antes;
        PruebaSalidas::TearDown();
    }
    static port_entrada_opciones_t entrada(int32_t div, int16_t editando)
    {
        port_entrada_opciones_t e = {};
        e.lado_acotar = 'A';
        e.modo_despiece = 0;
        e.dibujar_barras_en_viga = 1;
        for (int i = 0; i < 5; i++) e.grosor[i] = (int16_t)i;
        // The sizes cycle through 0 to 4, so entry 7 gets 2.
        for (int i = 0; i < 11; i++) e.tamanyo[i] = (int16_t)(i % 5);
        for (auto &f : e.formato_cota) f = {1, 0};
        e.div_escala = e.div_escala_secciones = div;
        e.editando = editando;
        return e;
    }
    // Can be called again to change divisor or mode: the old options and vertices are freed first.
    // Call crea() afterwards to get an object built from the new ones. At divisor 50 the node
    // points fall at 0, 0.08 and 0.16.
    void opciones(int32_t div, int16_t editando = 0, int32_t modo = 0)
    {
        port_libera_opciones(&opc);
        port_entrada_opciones_t e = entrada(div, editando);
        e.modo_despiece = modo;
        port_inicia_opciones_plano(&opc, &e);
        if (vertices != nullptr) arr_Destruir(vertices);
        vertices = arr_Crear(0, elem_PUNTO2D, 0);
        for (int i = 0; i <= 2; i++) arr_AnyadirPunto2D(vertices, 4. * i / div, 0.);
    }
    // Here numero is the total of bars, so 3 gives two copy steps. The list pts must not be empty,
    // as its first and last points are read.
    struct barra *anyade(int32_t tipo, int32_t extendido, const std::vector<PtDesp> &pts, uint16_t viga = 0,
                         uint16_t diam = 0, uint16_t numero = 1)
    {
        std::vector<struct punto> ps;
        for (const PtDesp &q : pts) ps.push_back({viga, {q.dl, q.dt, q.dz}, 0});
        // Addresses are taken only once ps is complete, since growing the vector could move its
        // points.
        std::vector<const struct punto *> ptrs;
        for (const struct punto &q : ps) ptrs.push_back(&q);
        // Copies of a bar, when asked, stand 0.2 across the first.
        std::vector<struct despl_t> pasos(numero > 1 ? numero - 1u : 0u, despl_t{0., -0.2, 0.});
        struct desplaz copias = {(uint16_t)pasos.size(), pasos.empty() ? nullptr : pasos.data()};
        // Lengths are measured in dl and dz, ignoring dt. Points (0, -0.5), (0, -0.05) and (4,
        // -0.05) give segments of 0.45 and 4, so larga is 1. The 1e-9 margin keeps the first of
        // equal segments despite rounding.
        uint16_t larga = 0;   // the long segment: the first longest
        for (size_t i = 0; i + 1 < pts.size(); i++)
            if (std::hypot(pts[i + 1].dl - pts[i].dl, pts[i + 1].dz - pts[i].dz) >
                std::hypot(pts[larga + 1].dl - pts[larga].dl, pts[larga + 1].dz - pts[larga].dz) + 1e-9)
                larga = (uint16_t)i;
        struct barra *b = vig_crea_barra(tipo, extendido, numero, &copias, diam, 0, 0, FALSO, FALSO, 1, pts.front().dl,
                                         pts.back().dl, 0., 0., larga, (uint16_t)ps.size(), ptrs.data(),
                                         FALSO, FALSO, FALSO);
        if (p->barras == nullptr) p->barras = arr_Crear(0, elem_PUNTERO, 0);
        arr_AnyadirPuntero(p->barras, b);
        return b;
    }
    // Replaces any earlier object. The fixture keeps ownership of the result, so a test must not
    // destroy it.
    armado_portico_t *crea(double yabajo = -1., double yarriba = 1.)
    {
        if (arm != nullptr) arm_Destruir(arm);
        arm = arm_Crear(p, vertices, &opc, nullptr, yabajo, yarriba);
        return arm;
    }
    static std::vector<const struct barra *> barras_de(const despiece_t *d)
    {
        std::vector<const struct barra *> r;
        for (uint32_t i = 0; i < desp_GetNumBarras(d); i++) r.push_back(ba_GetBarraPort(desp_GetBarra(d, i)));
        return r;
    }
};
