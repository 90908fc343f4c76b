// losa_pilar_interior.h - a job made from nothing in TRABEX by a recorded
// session, and calculated whole through the launcher: nine 0.30 m columns
// on a 4 m grid, two floors of 3.2 m and a 3 m roof, the edge beams only
// and one 25 cm solid slab on each floor, so that the middle column P5
// carries the slab alone.  The tests of the slab road at an interior column
// stand on it.  Header only.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "esfpil.h"
#include "obcmb.h"
#include "obtramo.h"
#include "plat_proceso.h"
#include "sesion_obra_nueva.h"
#include "vdefobra.h"
#include "velkfrnt.h"

class LosaPilarInterior : public TrabexEdificioNuevo {
protected:
    // The groups' dead load (t/m2) and the slab's depth (cm) as given.
    static GuionSesion edificio(const char *muertas = "0.1", const char *canto = "25")
    {
        const int16_t D = DGDATGEN_DIALOGO;
        GuionSesion g;
        g.registro(en_menu(0)).menu(0, 234).clic_item(1111, 8);
        g.teclas_item(D, 5, "nueva").teclas_item(D, 7, "losa sobre pilares");
        g.clic_item(D, 52).clic_item(3000, 19).elige_popup(3000, 2, 1).clic_aceptar(3000);
        g.clic_aceptar(D);
        inserta_grupo(g, false, 2, "3.2", "0.2", muertas);
        inserta_grupo(g, true, 1, "3");
        g.registro(en_menu(0)).menu(5, 728).clic_item(-1, 0).clic_aceptar(4109);
        for (double y : {0.0, 4.0, 8.0})
            for (double x : {0.0, 4.0, 8.0}) g.clic_en_planta(x, y);
        g.puntero_en_planta(3.0, 3.0).clic(1, 1, '2').clic_cancelar(4109).clic_aceptar(-1);
        g.registro(en_menu(0)).menu(30, 745);
        g.ventana(-1.0, -1.0, 15.0, 17.0, 30.0).zona(0, 16);
        const int16_t P = 4000;
        for (int k = 0; k < 2; k++) {
            if (k == 0) g.registro(en_menu(0)).menu(4, 2).clic_aceptar(4201);
            // the edge beams only: the middle column carries the slab alone
            for (double x : {0.0, 4.0})
                for (double y : {0.0, 8.0})
                    g.registro(en_menu(0)).menu(4, 2).clic_en_planta(x, y).clic_en_planta(x + 4.0, y);
            for (double x : {0.0, 8.0})
                for (double y : {0.0, 4.0})
                    g.registro(en_menu(0)).menu(4, 2).clic_en_planta(x, y).clic_en_planta(x, y + 4.0);
            g.registro(en_menu(0)).menu(23, 17).clic_item(P, 5).clic_item(P, 35);
            g.tecla_item(P, 35, PLAT_VK_END);
            for (int i = 0; i < 6; i++) g.tecla_item(P, 35, PLAT_VK_BACK);
            g.teclas_item(P, 35, canto).clic_aceptar(P);
            g.clic_en_planta(2.0, 2.0).clic_en_planta(2.0, 0.2);
            anula_en(g, 2.0, 2.0);
            g.registro(en_menu(1)).menu(3, 34);
            if (k == 0) cambia_de_grupo(g, 0);
        }
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
    ResultadoSesion calcula(const char *ventanas)
    {
        GuionSesion g;
        g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 0).clic_punto(1.5, 1.25);
        g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 3);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        return prueba_ejecuta_programa(unidad, "/usr/bin/timeout",
                                       {"-k", "10", "280", unidad.en("usr/VELK/win32/ostrum").string(),
                                        "\"P\\usr\\velk\\win32\\trabex.exe\"", std::string("F") + PAR_FIRMA_LANZADOR},
                                       {ERRORES, MENSAJES}, ventanas);
    }
    // N of each hypothesis (the dead load [0], the live load [1]) at the
    // foot [0] and the top [1] of each of a column's three storeys.
    typedef std::array<std::array<std::array<double, 2>, 2>, 3> axiles_t;

    // The calculated job read back, its two hypotheses (the dead load and
    // the live load) in *nh; the caller frees it.
    static void lee_calculada(uint16_t *nh)
    {
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, CIERTO);
        vdefObra.nombre = cad_duplica(NUEVA);
        ASSERT_TRUE(obra_lee(&vdefObra, NULL));
        ASSERT_TRUE(vdefObra.calculada);
        *nh = obcmb_numHipFrontTotal(vdefObra.datosCalc);
        ASSERT_EQ(*nh, 2) << "the dead load and the live load";
    }
    // The column's N from the solver's forces (e: the job's force file).
    static void axiles(FILE *e, uint16_t nh, const pilar_t *pil, axiles_t *N)
    {
        for (uint16_t t = 0; t < 3; t++) {
            const calc_tramo_t *ct = obtramo_calculo(pil, t);
            ASSERT_NE(ct, nullptr);
            std::vector<double> v(6u * nh);
            for (int extremo = 0; extremo < 2; extremo++) {
                const uint16_t punto = extremo == 0 ? 0 : (uint16_t)(ct->numPuntosEsf - 1);
                ASSERT_TRUE(fr_lee_valores_punto(nh, punto, 6, ct->numPuntosEsf, ct->posEsfuerzos, v.data(), e));
                (*N)[t][extremo][0] = v[0], (*N)[t][extremo][1] = v[6];
            }
        }
    }
    std::string registro() const
    {
        std::string r;
        for (char c : UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/CALCULO.LOG")))
            if (c != '\r') r += c == '\n' ? '/' : c == '\t' ? ',' : c;
        return r;
    }
};

