// prueba_panyos_obra.h - the panel editing's tests on the beam editor's test
// job (prueba_obra_vigas.h): group 2 current, its six beams closing three
// panels, the floor provider on the undo stack, no main window; events given to
// the operations as the environment gives them (the pointer's zone and
// point of the event).  The panel-kind dialog runs on a headless main window
// made for its run only, its user's steps scripted (con_dialogo).
//
//        P4 (0,5) ----- B (3,5) ----- P3 (6,5)
//          |              |   arriba     |
//          |  izquierda   C (3,2.5) ---- D (6,2.5)
//          |              |   abajo      |
//        P1 (0,0) ----- A (3,0) ----- P2 (6,0)
#pragma once

#include <filesystem>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "calc2.h"
#include "confgce.h"
#include "convers.h"
#include "copiapl.h"
#include "datosobr.h"
#include "fichplan.h"
#include "genusfon.h"
#include "defectos.h"
#include "entestad.h"
#include "leeplant.h"
#include "obra.h"
#include "ope.h"
#include "opciones.h"
#include "opp.h"
#include "pafich.h"
#include "panyo.h"
#include "planta.h"
#include "plantesp.h"
#include "procgr.h"
#include "prueba_floorprog.h"
#include "prueba_floorprog_obra.h"
#include "prueba_obra.h"
#include "prueba_panyos.h"
#include "prueba_planta.h"
#include "prueba_trabex.h"
#include "../../vigas/tests/prueba_obra_vigas.h"
#include "../../../dialog/tests/prueba_guion.h"
#include "prueba_pantalla_planta.h"
#include "../../../testsupport/prueba_panyos.h"
#include "trozovig.h"
#include "undoredo.h"
#include "escalas.h"
#include "gp.h"
#include "uni.h"
#include "unrece.h"
#include "vdefobra.h"
#include "viga.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vigageo.h"

inline int16_t s_prueba_pa_zona = ENTE_ZONA_DIBUJO;
inline punto_t s_prueba_pa_punto = {0, 0};

class PanyosObra : public ObraVigas {
protected:
    void SetUp() override
    {
        ObraVigas::SetUp();
        // the plot fonts the build made: the section pictures measure their texts
        std::error_code ec;
        std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "PLANOS",
                              unidad.en("usr/VELK/PLANOS"), std::filesystem::copy_options::recursive, ec);
        prueba_pa_reinicia();
        opp_reinicia();
        ente_shell_t sh = {};
        sh.zona_pulsacion = [] { return s_prueba_pa_zona; };
        sh.punto_pulsacion = [](punto_t *p) { *p = s_prueba_pa_punto; };
        sh.punto_pulsacion_tableta = [](punto_t *p) { *p = s_prueba_pa_punto; };
        ente_registra(&sh);
        c2_reinicia();
        def_asigna_pentre(0.70);
        def_asigna_panch(0.12);
        def_asigna_palt(0.30);
        def_asigna_entr_vta(0.10);
        izquierda = panyo_en_rectangulo(PANYO_UNIDIR, 0, 0, 3, 5);
        abajo = panyo_en_rectangulo(PANYO_LOSA, 3, 0, 6, 2.5);
        arriba = panyo_en_rectangulo(PANYO_LOSA, 3, 2.5, 6, 5);
    }
    void TearDown() override
    {
        opp_operacion_panyos('0', -1, ope_GrupoActual);
        opp_reinicia();
        ente_reinicia();
        c2_reinicia();
        gen_Termina();   // the glyph files are on this test's drive
        ObraVigas::TearDown();
    }

    // The panel of the given kind bounded by the pieces that run along the
    // rectangle's sides, its contour the rectangle.
    panyo_t *panyo_en_rectangulo(int32_t tipo, double x0, double y0, double x1, double y1)
    {
        const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
        std::vector<std::pair<trozo_viga_t *, int32_t>> lados;
        for (nodo_lista_t *n = l_primero(pl_vigas(pl_)); n != NULL; n = l_siguiente(n, pl_vigas(pl_))) {
            viga_t *vi = (viga_t *)l_dato(n);
            for (uint16_t i = 0; i < vi_num_trozos_viga(vi); i++) {
                trozo_viga_t *t = vi_trozo_viga(i, vi);
                const punto_t *o = trv_punto_origen(t), *e = trv_punto_extremo(t);
                const double mx = (o->x + e->x) / 2, my = (o->y + e->y) / 2;
                const bool enBorde = ((std::fabs(mx - x0) < 1e-6 || std::fabs(mx - x1) < 1e-6) && my > y0 && my < y1) ||
                                     ((std::fabs(my - y0) < 1e-6 || std::fabs(my - y1) < 1e-6) && mx > x0 && mx < x1);
                if (!enBorde) continue;
                const double cruz = (e->x - o->x) * (cy - o->y) - (e->y - o->y) * (cx - o->x);
                lados.push_back({t, cruz > 0 ? LADO_TRV_IZQ : LADO_TRV_DER});
            }
        }
        lista_t *l = l_crear();
        for (auto &[t, lado] : lados) l_insertar_unico(t, l);
        panyo_t *pa = pa_crea(tipo, tipo == PANYO_UNIDIR ? 0.70 : 0.0, tipo == PANYO_UNIDIR ? 0.12 : 0.0, 0.30,
                              p_crea(0, 0), 0.0, l, NULL, 5, 0, pl_);
        l_destruir(l);
        for (auto &[t, lado] : lados) {
            prueba_pon_panyo_en_trozo(t, pa, lado);
        }
        lista_t **recs = (lista_t **)mem_calloc(1, sizeof(lista_t *));
        recs[0] = l_crear();
        for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}) l_insertar_cola(p_crea(x, y), recs[0]);
        pa_asigna_recs(recs, 1, pa, CIERTO);
        pa_crea_datos_tipo(pa);
        l_insertar_cola(pa, pl_->panyos);
        return pa;
    }

    // One event of the panel operation with the pointer at (x, y).
    static int evento(char tecla, double x, double y, int16_t zona = ENTE_ZONA_DIBUJO)
    {
        s_prueba_pa_zona = zona;
        s_prueba_pa_punto = {x, y};
        return opp_operacion_panyos(tecla, 23, ope_GrupoActual);
    }
    static int clic(double x, double y) { return evento('1', x, y); }

    // f run with a headless main window on which the dialogs run, the
    // user's steps taken one at a time while a dialog turns (any dialog
    // still open when they run out is cancelled).  The window is given back
    // afterwards, so the operations go on without a screen.
    static int con_dialogo(std::vector<GuionPrueba::paso_t> pasos, const std::function<int()> &f)
    {
        plat_hwnd_t v = pantalla_prueba_ventana(0);
        esc_Reinicia();
        esc_Inicializa();   // the screen scales the pictures of the dialogs draw with
        res_InicRecursos(UNI_RECURSOS_UNIDIR, 1);
        conv_carga_textos();
        int r = 0;
        {
            GuionPrueba guion;
            guion.instala(v);
            for (auto &p : pasos) guion.paso(std::move(p));
            r = f();
        }
        conv_libera_textos();
        res_CierraRecursos();
        esc_Reinicia();
        plat_ventana_reinicia();
        pantalla_planta_reinicia();
        return r;
    }
    // The item of the panel-kind dialog whose button chooses the operation.
    static int16_t item_operacion(uint8_t operacion)
    {
        static const int16_t items[12] = {0, 9, 10, 11, 12, 13, 14, 51, 52, 15, 16, 17};
        return operacion < 12 ? items[operacion] : 0;
    }
    // The user presses the button of the operation (0: leaves the dialog).
    static void pulsa(uint8_t operacion)
    {
        qdlog q = dlg_GetDlogPtr();
        if (q == nullptr) return;
        const int16_t id = item_operacion(operacion);
        if (id == 0) {
            dlg_TerminaDlog(0);
            return;
        }
        gp_boton_operacion(q, dlg_GetItem(q, id), nullptr);
        if (id == 9) dlg_TerminaDlog(1);
    }
    // The row chosen: the dialog opens on the data of prueba_pa_dialogo and
    // the user presses the button of prueba_pa_boton, after leaving the
    // first `antes` dialogs that open before it (the import of a type into a
    // job that has none of the kind).
    static int abre_fila(int antes = 0)
    {
        datos_panyo_actual_t *d = opp_datos_panyo_actual();
        const datos_panyo_actual_t &e = prueba_pa_dialogo;
        d->tipo_panyo = e.tipo_panyo;
        d->sentido = e.sentido;
        d->entrega_cm = e.entrega_cm;
        d->canto_cm = e.canto_cm;
        d->tension_admisible = e.tension_admisible;
        d->modulo_balasto = e.modulo_balasto;
        d->elegido = CIERTO;   // as the user's choice: the dialog opens on it, not on the floor's kind
        char **nombres[3] = {&d->nombre_forjado, &d->nombre_caseton, &d->nombre_alveoplaca};
        const char *nuevos[3] = {e.nombre_forjado, e.nombre_caseton, e.nombre_alveoplaca};
        for (int i = 0; i < 3; i++) {
            if (*nombres[i] != NULL) cad_libera(*nombres[i]);
            *nombres[i] = nuevos[i] != NULL ? cad_duplica(nuevos[i]) : NULL;
        }
        std::vector<GuionPrueba::paso_t> pasos(static_cast<size_t>(antes), [] { dlg_TerminaDlog(0); });
        pasos.push_back([] { pulsa(prueba_pa_boton); });
        return con_dialogo(pasos, [] { return evento(0, 0, 0, ENTE_ZONA_MENU); });
    }

    // The text of the last undo step is the catalog's.
    static std::string texto(const char *clave)
    {
        char *e = msg_expande(clave);
        std::string r = e != NULL ? e : "";
        if (e != NULL) cad_libera(e);
        return r;
    }
    // The panel of the current floor that contains (x, y).
    static panyo_t *panyo_en(double x, double y)
    {
        const punto_t p{x, y};
        return pa_busca_panyo_en_punto(&p, pl_panyos(ope_GrupoActual));
    }

    panyo_t *izquierda = NULL, *abajo = NULL, *arriba = NULL;
};
