// muros_prueba.h - a job with walls for the tests of the walls modules.
//
// Groups of 1, 3, 1, 1 and 1 floors: floors 1 | 2 3 4 | 5 | 6 | 7.  A wall
// from group 1 to group 3 stands on floor 1 and has storeys 2 to 5.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "fichero_prueba.h"
#include "fmuros.h"
#include "murobra.h"
#include "obragrup.h"
#include "prueba_informes.h"
#include "prueba_obra.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"

class ObraMuros : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        obra_crea(&o, CIERTO, FALSO);
        o.nombre = cad_duplica("/OBRAS/M.Q8E");
        o.titulo_1 = cad_duplica("M");
        for (uint16_t n : {1, 3, 1, 1, 1}) anyade_grupo(n);
    }
    void TearDown() override
    {
        for (uint32_t i = 0; i < arr_GetNumElementos(o.muros); i++)
            EXPECT_EQ(mur_regla_incumplida(mur_muro(o.muros, i), &o), 0) << i;
        obra_libera(&o);
        datsismo_libera_planta(&sismo_planta_);
        datsismo_libera_grupo(&sismo_grupo_);
        if (!con_informes_) {
            EXPECT_EQ(registro(), "");
        }
        PruebaObra::TearDown();
    }

    void anyade_grupo(uint16_t n)
    {
        for (uint16_t i = 0; i < n; i++) {
            planta_t p{};
            p.altura = 3.0;
            p.horm_pilares_y_pantallas = o.horm_pilares_y_pantallas;   // copied by the insertion
            p.horm_adicional = o.horm_adicional;
            p.coefPilaresHorm[0] = p.coefPilaresHorm[1] = 1.0;
            p.anchoVientoX = p.anchoVientoY = -1.0;
            p.sismo = sismo_planta_;
            obra_inserta_planta(&o, o.numPlantas, &p);
        }
        grupo_t g{};
        g.numPlantas = n;
        g.sismo = sismo_grupo_;
        obra_inserta_grupo(&o, o.numGrupos, &g);
    }

    // A default wall put in the job with the next identifier and end points.
    muro_t *muro(uint16_t gpi, uint16_t gpf, int32_t tipo = MURO_HA_SOTANO)
    {
        muro_t *m = mur_crea_defecto(gpi, gpf, &o);
        if (tipo != MURO_HA_SOTANO) mur_asigna_tipo(&o, m, tipo);
        m->id = mur_id_libre(o.muros);
        mur_puntos_orientados(punto_t{0, 0}, punto_t{5, 0}, m);
        arr_AnyadirPuntero(o.muros, m);
        return m;
    }

    // The stored bytes of one wall: what "unchanged" means for a wall.
    std::string bytes(muro_t *m)
    {
        array_t *a = arr_Crear(0, elem_PUNTERO, 0);
        arr_AnyadirPuntero(a, m);
        std::string r = prueba_graba("/usr/VELK/BRALDEN/MURO.BIN", true,
                                     [&](FILE *f) { mur_lee_graba_muros(a, &o, f, CIERTO); });
        arr_SetPuntero(a, 0, NULL);
        arr_Destruir(a);
        return r;
    }

    // Sets floor npl's half-widths without checks.
    static void anchos(muro_t *m, uint16_t npl, double izq, double der)
    {
        datos_planta_muro_t &p = m->datosPlantas[npl - m->primeraPlanta - 1];
        p.anchoIzq = izq;
        p.anchoDer = der;
    }
    static double izq(const muro_t *m, uint16_t npl) { return m->datosPlantas[npl - m->primeraPlanta - 1].anchoIzq; }
    static double der(const muro_t *m, uint16_t npl) { return m->datosPlantas[npl - m->primeraPlanta - 1].anchoDer; }
    static int32_t apoyo(const muro_t *m, uint16_t npl)
    {
        return m->datosPlantas[npl - m->primeraPlanta - 1].tipoApoyoEnMuro;
    }

    bool con_informes_ = false;   // death tests leave their reports in the log
    datsismo_planta_t *sismo_planta_ = prueba_sismo_planta(7);
    datsismo_grupo_t *sismo_grupo_ = prueba_sismo_grupo(7);
    obra_t o;
};

#define VALIDO(m) EXPECT_EQ(mur_regla_incumplida((m), &o), 0)
