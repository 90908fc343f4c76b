// prueba_obra_vigas.h - the beam editor's tests on the test job (groups 0
// to 2, see prueba_trabex.h): the job opened as the program opens it, the
// floor provider on the undo stack, group 2 current; no main window.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "confgce.h"
#include "copiapl.h"
#include "datosobr.h"
#include "entestad.h"
#include "entrprol.h"
#include "entrviga.h"
#include "velkdgen.h"
#include "escalas.h"
#include "fichplan.h"
#include "leeplant.h"
#include "murobra.h"
#include "mv2des.h"
#include "obra.h"
#include "ope.h"
#include "opciones.h"
#include "planta.h"
#include "plantesp.h"
#include "procgr.h"
#include "prueba_floorprog.h"
#include "prueba_floorprog_obra.h"
#include "prueba_informes.h"
#include "prueba_obra.h"
#include "prueba_planta.h"
#include "prueba_trabex.h"
#include "textuni.h"
#include "undoredo.h"
#include "uni.h"
#include "unrece.h"
#include "vdefobra.h"
#include "vigageo.h"
#include "vplpanta.h"
#include "zonas.h"

inline const char *const OBRA_VIGAS = "\\USR\\VELK\\Q8W\\DATOS\\PRUEBA.Q8E";

class ObraVigas : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        ASSERT_TRUE(prueba_fp_unidad_con_obra(unidad.en(""), OBRA_VIGAS));
        uni_reinicia();
        ope_reinicia();
        procgr_reinicia();
        prueba_fp_reinicia();
        ASSERT_TRUE(uni_pon_nombre_obra("PRUEBA"));
        ple_inicia_modo(PLANTESP_PERMITIR_VARIOS_GRUPOS);
        uni_registra_funciones_planta();
        mainobra = vdef_abre_obra(uni_nombreObra, NULL, NULL, obra_valida_obra);
        ASSERT_NE(mainobra, nullptr);
        unre_crea();
        unrece_registra(&ope_GrupoActual);
        confgce_crea(0);
        confgce_datos_viga_actual()->tipoViga = VPLANA;
        confgce_datos_viga_actual()->ancho = 0.30;
        ep_fija_tolerancia_busqueda(0.02);   // no screen to take it from
        setenv("ENPRUEBA", "1", 1);
        pl_ = ope_activa_grupo(2, 0, FALSO);
        ASSERT_NE(pl_, nullptr);
    }
    void TearDown() override
    {
        unsetenv("ENPRUEBA");
        ep_fija_tolerancia_busqueda(-1);
        confgce_libera();
        unre_libera();
        procgr_reinicia();
        ope_reinicia();
        ple_termina();
        if (mainobra != NULL) obu_libera(mainobra);
        fpl_libera_funciones_cambios_carga_planta();
        lpl_libera_funciones_cambios_lectura_planta();
        uni_reinicia();
        obra_libera(&vdefObra);
        tu_cierra();
        PruebaObra::TearDown();
    }
    // The one-button boxes f shows, run as a test run (a warning box would
    // end it), as the messages log holds them.
    std::string mensajes(const std::function<void()> &f) { return prueba_mensajes_test(unidad, f); }
    // The beam of the current floor nearest to (x, y).
    static viga_t *viga_en(double x, double y)
    {
        const punto_t p{x, y};
        return vi_viga_mas_cercana(&p, pl_vigas(ope_GrupoActual), 3);
    }
    // A beam of the current section from (x1, y1) to (x2, y2), entered as
    // the beam row enters it.
    static void entra_viga(double x1, double y1, double x2, double y2)
    {
        dgen_t *d = dgen_crea(ope_GrupoActual, "struct planta_uni_t *");
        const punto_t p{x1, y1}, q{x2, y2};
        EXPECT_EQ(ev_primer_punto(NULL, NULL, d, NULL, &p), 1);
        ev_segundo_punto_viga(NULL, NULL, d, NULL, &q);
        dgen_libera(&d);
    }
    // Undo back to antes and redo forward to despues (both freed).
    static void deshaz_y_rehaz(planta_uni_t *antes, planta_uni_t *despues)
    {
        ASSERT_TRUE(unre_posible_UNDO());
        unre_deshacer();
        EXPECT_TRUE(pl_compara(antes, ope_GrupoActual));
        ASSERT_TRUE(unre_posible_REDO());
        unre_rehacer();
        EXPECT_TRUE(pl_compara(despues, ope_GrupoActual));
        pl_libera(antes);
        pl_libera(despues);
    }
    // The wall beams of the floor of group g.
    static int vigas_muro(uint16_t g)
    {
        planta_uni_t *pl = ple_grupo_numero(g);
        int n = 0;
        for (nodo_lista_t *m = l_primero(pl_vigas(pl)); m != NULL; m = l_siguiente(m, pl_vigas(pl)))
            if (vi_tipo((viga_t *)l_dato(m)) == VMURO_OBRA) n++;
        return n;
    }
    // The first wall beam of the floor of group g.
    static viga_t *viga_muro(uint16_t g)
    {
        planta_uni_t *pl = ple_grupo_numero(g);
        for (nodo_lista_t *m = l_primero(pl_vigas(pl)); m != NULL; m = l_siguiente(m, pl_vigas(pl)))
            if (vi_tipo((viga_t *)l_dato(m)) == VMURO_OBRA) return (viga_t *)l_dato(m);
        return NULL;
    }
    // A wall over every group from (1, 1) to (1, 4), entered from group 1;
    // its identifier.
    static uint16_t muro()
    {
        muro_t *m = mur_crea_defecto(0, PRUEBA_TRABEX_GRUPOS, &vdefObra);
        const punto_t p1{1, 1}, p2{1, 4};
        BOOL pedir = FALSO;
        planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
        EXPECT_TRUE(ev_entra_muro_en_grupos(&p1, &p2, m, &pl, FALSO, 1, &pedir));
        mur_libera(m, &vdefObra);
        EXPECT_EQ(arr_GetNumElementos(obra_muros(&vdefObra)), 1u);
        return mur_id(mur_muro(obra_muros(&vdefObra), 0));
    }
    // A click that changes nothing (clic answers FALSO), on an empty stack
    // and after an offset of C-D up by 0.05: the floor and the undo stack as
    // they were, no step left open, and undo still undoing the offset.
    static void clic_sin_paso_abierto(const std::function<BOOL()> &clic)
    {
        for (bool trasOtra : {false, true}) {
            SCOPED_TRACE(trasOtra ? "tras un desplazamiento" : "pila vacia");
            unre_vacia_pila();
            if (trasOtra) {
                mv_pon_distancia_desplazamiento(0.05);
                const punto_t arriba{4.5, 2.7};
                planta_uni_t *pl = ope_GrupoActual;
                ASSERT_TRUE(mv_pulsa_desplazar(&arriba, &pl));
            }
            const PilaUndoRedo_t *pila = unre_pila();
            const int16_t indice = pila->indice, ultimo = pila->ultimo;
            const std::vector<uint8_t> bytes = prueba_bytes_planta(ope_GrupoActual);
            EXPECT_FALSE(clic());
            EXPECT_EQ(prueba_bytes_planta(ope_GrupoActual), bytes);
            EXPECT_EQ(pila->ultimo_texto, nullptr) << "the step is left open";
            EXPECT_EQ(pila->indice, indice);
            EXPECT_EQ(pila->ultimo, ultimo);
            if (trasOtra) {
                ASSERT_TRUE(unre_posible_UNDO());
                unre_deshacer();
                EXPECT_NEAR(vi_punto_origen(viga_en(4.5, 2.5))->y, 2.5, 1e-9);
            }
            EXPECT_FALSE(unre_posible_UNDO());
        }
    }
    planta_uni_t *pl_ = NULL;
};


// ObraVigas with the environment's shell answering the zone and the point of
// each event from pulsa (the drawing zone unless told otherwise).
class ObraVigasEventos : public ObraVigas {
protected:
    void SetUp() override
    {
        ObraVigas::SetUp();
        ente_shell_t sh = {};
        sh.zona_pulsacion = [] { return zona_; };
        sh.punto_pulsacion = [](punto_t *p) { *p = punto_; };
        sh.punto_pulsacion_tableta = sh.punto_pulsacion;
        ente_registra(&sh);
    }
    void TearDown() override
    {
        ente_reinicia();
        ObraVigas::TearDown();
    }
    static void pulsa(double x, double y, int16_t zona = ENTE_ZONA_DIBUJO)
    {
        zona_ = zona;
        punto_ = {x, y};
    }
    static inline int16_t zona_ = ENTE_ZONA_DIBUJO;
    static inline punto_t punto_ = {0, 0};
};
