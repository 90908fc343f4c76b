// sesion_conductos.h - what the TRABEX sessions on a duct job share: the
// duct hooks registered as the program has them, the job (one floor, a fan
// at the foot of a vertical duct, a horizontal duct to a diffuser, with a
// branch when asked) written as the mode's last job, and the session run by
// a build of the program in this test's drive as its current folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "acciones.h"
#include "cotas.h"
#include "entpil.h"
#include "epobra.h"
#include "fobra.h"
#include "obra.h"
#include "obracond.h"
#include "obrafich.h"
#include "obragrup.h"
#include "plat_entrada.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"

// A base point at (x, y), in no group's set.
inline uint16_t punto(obra_t *o, double x, double y)
{
    const cota_ref_t nulo = cota_punto_nulo();
    BOOL *asoc = cota_crea_asoc(FALSO, o->puntos->numAsoc);
    return cota_anyade_coord(&nulo, x, &nulo, y, NULL, asoc, &o->puntos->PunBase, o->puntos->numAsoc);
}

// An edit item's text replaced as a user does: clicked, its text rubbed
// out from the end, the new one typed.
inline void escribe(GuionSesion &g, int16_t dialogo, int16_t item, const char *texto)
{
    g.clic_item(dialogo, item).tecla_item(dialogo, item, PLAT_VK_END);
    for (int i = 0; i < 8; i++) g.tecla_item(dialogo, item, PLAT_VK_BACK);
    g.teclas_item(dialogo, item, texto);
}

class SesionConductos : public UnidadEjemplo {
protected:
    void SetUp() override
    {
        UnidadEjemplo::SetUp();
        conf_lee_internacional(NULL);
        ep_registra_servicios_obra();   // the job's duct hooks, as the program has them
        char ruta[260];
        ASSERT_TRUE(obra_nombre_fichero(NULL, "CONDUC", FALSO, CIERTO, ruta, sizeof ruta));
        ruta_ = ruta;
        escribe_obra();
    }
    void TearDown() override
    {
        entpil_registra_servicios(NULL);
        UnidadEjemplo::TearDown();
    }

    // A duct job of one floor: a fan of 1000 m3/h at the foot of a 0.3 m
    // duct up to level 1, where a 0.1 x 0.1 duct runs 4 m east to a diffuser.
    // With derivacion the run is split at (2, 0), where a branch goes north
    // to a second diffuser at (2, 3).
    // A new duct job of one group of numPlantas floors of 3 m, with empty
    // seismic records as a new job's dialog leaves them.
    void crea_obra(obra_t &o, uint16_t numPlantas)
    {
        obra_crea(&o, FALSO, CIERTO);
        o.nombre = cad_duplica(ruta_.c_str());
        o.titulo_1 = cad_duplica("Conductos");
        datsismo_t *sismo = o.sismo != NULL ? o.sismo : datsismo_crea();
        for (uint16_t k = 0; k < numPlantas; k++) {
            planta_t p{};
            p.altura = 3.0;
            p.horm_pilares_y_pantallas = o.horm_pilares_y_pantallas;
            p.horm_adicional = o.horm_adicional;
            p.coefPilaresHorm[0] = p.coefPilaresHorm[1] = 1.0;
            p.anchoVientoX = p.anchoVientoY = -1.0;
            p.sismo = datsismo_crea_planta(sismo);
            obra_inserta_planta(&o, k, &p);
            datsismo_libera_planta(&p.sismo);
        }
        grupo_t g{};
        g.numPlantas = numPlantas;
        g.sismo = datsismo_crea_grupo(sismo);
        obra_inserta_grupo(&o, 0, &g);
        datsismo_libera_grupo(&g.sismo);
        if (sismo != o.sismo) datsismo_libera(&sismo);
    }
    // A fan of 1000 m3/h at the foot of a 0.3 m duct up to level 1 at point a.
    static void pon_ventilador(obra_t &o, uint16_t a)
    {
        conductoVert_t c;
        obra_conducto_defecto(&o, &c);
        c.planta[0].tipo = COND_CIRCULAR;
        c.planta[0].dim[0] = 0.3;
        valor_tipado_t *v = (valor_tipado_t *)mem_calloc(1, sizeof(valor_tipado_t));
        v->real[0] = 1000.0;
        v->entero[0] = 1;
        c.planta[0].valor[0] = {1, v};
        obra_inserta_conducto(&o, &c, a);
        mem_free(c.planta);
    }

    void escribe_obra(bool derivacion = false)
    {
        obra_t o;
        crea_obra(o, 1);
        const uint16_t a = punto(&o, 0, 0), b = punto(&o, 4, 0);
        pon_ventilador(o, a);
        cond_seccion_horz_t *h = (cond_seccion_horz_t *)mem_calloc(1, sizeof(cond_seccion_horz_t));
        obra_seccion_horz_defecto(h);
        valor_tipado_t *d = (valor_tipado_t *)mem_calloc(1, sizeof(valor_tipado_t));
        d->real[0] = 1000.0;
        h->valor[1] = {2, d};
        if (!derivacion) {
            ASSERT_NE(cota_anyade_seg(cota_ref(a, CIERTO), cota_ref(b, CIERTO), h, FALSO, NULL, &o.puntos->SegAsoc[1]),
                      USHRT_MAX);
        } else {
            const uint16_t m = punto(&o, 2, 0), n = punto(&o, 2, 3);
            cond_seccion_horz_t *t = (cond_seccion_horz_t *)mem_calloc(1, sizeof(cond_seccion_horz_t));
            obra_seccion_horz_defecto(t);
            cond_seccion_horz_t *r = (cond_seccion_horz_t *)mem_calloc(1, sizeof(cond_seccion_horz_t));
            obra_seccion_horz_defecto(r);
            valor_tipado_t *e = (valor_tipado_t *)mem_calloc(1, sizeof(valor_tipado_t));
            e->real[0] = 500.0;
            r->valor[1] = {2, e};
            cota_segs_t *sg = &o.puntos->SegAsoc[1];
            ASSERT_NE(cota_anyade_seg(cota_ref(a, CIERTO), cota_ref(m, CIERTO), t, FALSO, NULL, sg), USHRT_MAX);
            ASSERT_NE(cota_anyade_seg(cota_ref(m, CIERTO), cota_ref(b, CIERTO), h, FALSO, NULL, sg), USHRT_MAX);
            ASSERT_NE(cota_anyade_seg(cota_ref(m, CIERTO), cota_ref(n, CIERTO), r, FALSO, NULL, sg), USHRT_MAX);
        }
        obra_graba(&o);
        obra_graba_ultima_obra(ruta_.c_str(), FALSO, CIERTO);
        obra_libera(&o);
    }

    // The session g replayed with the menus' test rows by the build
    // programa; traza: ENPRUEBA set, so the 3D drawings leave their trace
    // files; captura: the window's last picture and its zones kept with the
    // run.
    ResultadoSesion corre_programa(const char *programa, const GuionSesion &g, const char *ventanas, bool traza,
                                   bool captura)
    {
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        entorno.pon("MENUPRUEBA", "1");
        if (traza) entorno.pon("ENPRUEBA", "1");
        std::vector<std::string> ficheros = {ERRORES, MENSAJES};
        if (captura) {
            entorno.pon(CONF_CAPTURA, "1");
            ficheros.push_back(CONF_CAPTURA_ZONAS);
            ficheros.push_back(CONF_CAPTURA_PNG);
        }
        // the program's current folder (where it writes ARBOL.TXT) is this
        // test's drive, never a folder another test shares
        const std::filesystem::path antes = std::filesystem::current_path();
        std::filesystem::current_path(unidad.en(""));
        ResultadoSesion r = prueba_ejecuta_programa(unidad, programa, {"EJEMPLO", "/G:2"}, ficheros, ventanas);
        std::filesystem::current_path(antes);
        return r;
    }

    std::string ruta_;
};
