// prueba_conductos.h - the job of the duct tests: a ducts job of three
// single-floor groups whose point set has the horizontal duct hooks, the
// mode's catalog current and a window system for its boxes; helpers that
// place vertical ducts and horizontal segments and count the boxes shown.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cajas_obra.h"
#include "condarb.h"
#include "arbobra.h"
#include "cotacond.h"
#include "ep2menu.h"
#include "fopcion.h"
#include "obra.h"
#include "obracond.h"
#include "prueba_grupos_obra.h"
#include "prueba_obra.h"
#include "recurgen.h"
#include "velkspy.h"


inline valor_tipado_t *valor(double r0, double r1 = 0.0, uint16_t e0 = 0)
{
    valor_tipado_t *v = (valor_tipado_t *)mem_calloc(1, sizeof(valor_tipado_t));
    v->real[0] = r0;
    v->real[1] = r1;
    v->entero[0] = e0;
    return v;
}

class ArbObra : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        std::error_code ec;
        std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "Q8W",
                              unidad.en("usr/VELK/Q8W"),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                              ec);
        ventanas_arranca();
        res_InicRecursos(EP_RECURSOS, 1);
        obra_crea(&o, FALSO, CIERTO);
        for (int g = 0; g < 3; g++) prueba_grupo_de_plantas(&o, 1);
        cotacond_pon_ganchos(o.puntos);
        cond_inicia_instalacion(&inst);
    }
    void TearDown() override
    {
        cond_libera_instalacion(&inst);
        obra_libera(&o);
        ventanas_para();
        msg_selecciona_catalogo(nullptr, -1);
        PruebaObra::TearDown();
    }
    uint16_t punto(double x, double y) { return prueba_anyade_punto(o.puntos, x, y); }
    // A vertical duct at p from group gpi to gpf, every floor of the section.
    conductoVert_t *vertical(uint16_t p, uint16_t gpi, uint16_t gpf, int32_t tipo, double a, double b)
    {
        conductoVert_t c;
        obra_conducto_defecto(&o, &c);
        mem_free(c.planta);
        c.gpi = gpi;
        c.gpf = gpf;
        obra_plantas_de_grupos(&o, gpi, gpf, &c.primeraPlanta, &c.numPlantas);
        c.planta = (planta_conducto_t *)mem_calloc(c.numPlantas, sizeof(planta_conducto_t));
        for (uint16_t k = 0; k < c.numPlantas; k++) c.planta[k] = planta_conducto_t{tipo, {a, b}, {}};
        const uint16_t i = obra_inserta_conducto(&o, &c, p);
        mem_free(c.planta);
        return &o.conductoVert[i];
    }
    // A horizontal segment of group set asoc between two base points.
    cond_seccion_horz_t *horizontal(uint16_t asoc, uint16_t p1, uint16_t p2, int32_t tipo, double a, double b)
    {
        cond_seccion_horz_t *h = (cond_seccion_horz_t *)mem_calloc(1, sizeof(cond_seccion_horz_t));
        obra_seccion_horz_defecto(h);
        h->tipo = tipo;
        h->dim[0] = a;
        h->dim[1] = b;
        cota_segs_t *s = &o.puntos->SegAsoc[asoc];
        const uint16_t k = cota_anyade_seg(cota_ref(p1, CIERTO), cota_ref(p2, CIERTO), h, FALSO, NULL, s);
        EXPECT_NE(k, USHRT_MAX);
        return (cond_seccion_horz_t *)s->lista[k].datos;
    }
    // The boxes f shows, each answered with Enter.
    static int cajas(const std::function<void()> &f)
    {
        cajas_teclas() = std::vector<uint16_t>(8, PLAT_VK_RETURN);
        const int antes = cajas_vistas();
        f();
        cajas_teclas().clear();
        return cajas_vistas() - antes;
    }
    int construye()
    {
        return cajas([&] { construida = arbobra_construye_instalacion(&o, &inst); });
    }
    static cond_arbol_t *hijo(cond_arbol_t *a, uint16_t k) { return k < a->numArboles ? a->arbol[k] : nullptr; }

    obra_t o{};
    cond_instalacion_t inst{};
    BOOL construida = FALSO;
};

