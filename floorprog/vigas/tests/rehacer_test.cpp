// Tests of the rebuild of beams when a floor group is read after its
// columns changed, and of the shear walls of a group: the group file is
// written with the columns where they were, the job's columns are moved or
// added, and the group is loaded again through the floor model with the
// floor program's callbacks.
#include "rv.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "bigpilar.h"
#include "borraba.h"
#include "confgce.h"
#include "contpant.h"
#include "cpant.h"
#include "escplant.h"
#include "fichplan.h"
#include "genpanun.h"
#include "geoobra.h"
#include "leeplant.h"
#include "velkconf.h"
#include "textuni.h"
#include "velkmsg.h"
#include "obracond.h"
#include "obragrup.h"
#include "obrapil.h"
#include "ope.h"
#include "opciones.h"
#include "pantuni.h"
#include "progvar.h"
#include "prueba_floorprog.h"
#include "prueba_pantalla_planta.h"
#include "prueba_trabex.h"
#include "prueba_vigas.h"
#include "velkdir.h"
#include "vdefobra.h"
#include "velkio.h"
#include "vikpilar.h"

namespace {

const char *const OBRA = "/OBRAS/PRUEBA.Q8A";

void info2(const char *, const char *) {}
void fin_mensaje(void) {}

class Rehacer : public PruebaVigas {
protected:
    void SetUp() override
    {
        PruebaVigas::SetUp();
        obra_libera(&vdefObra);
        prueba_trabex_crea_obra(&vdefObra, OBRA);
        vdef_actualiza_num_pantallas();
        vdir_crea_directorio("/OBRAS");
        vdir_crea_directorio("/OBRAS/PRUEBA.DAT");
        progEje = PUNIDIR;
        vdefEntradaPlanta = CIERTO;
        vdefLectPlanta = CARGA_PLANTA_PROPIA;
        pasarAEntradaPilares = 0;
        prueba_fp_reinicia();
        unsetenv("BORDESMIOS");
        unsetenv("ANAPANT_MACH");
        pau_lee_entorno();
        lpl_registra_funciones_cambios_lectura_planta(bab_borra_abacos_ids, parehpa_rehacer_panyo, rv_rehacer_vigas,
                                                      rv_ver_vigas_dentro_panyos);
        fpl_registra_funciones_cambios_carga_planta(pau_generar_pantallas_de_grupo,
                                                    paun_anadir_vigas_de_pantallas_nuevas,
                                                    ope_eliminar_datos_rotulos_guardados, mv_pedir_correccion_vigas_mal,
                                                    parehpa_rehacer_panyos, info2, fin_mensaje);
        // The written floor: the job's columns of group 1 (as a load makes them).
        lista_t *c = pilares_grupo();
        for (nodo_lista_t *n = l_primero(c); n != NULL; n = l_siguiente(n, c)) l_insertar_cola(l_dato(n), pl_->pilares);
        l_destruir(c);
    }
    void TearDown() override
    {
        for (planta_uni_t *p : leidas_) pl_borra(p);
        leidas_.clear();
        lpl_hay_cambios_en_lectura();
        if (lpl_funciones_registradas()) lpl_libera_funciones_cambios_lectura_planta();
        fpl_libera_funciones_cambios_carga_planta();
        unsetenv("BORDESMIOS");
        unsetenv("ANAPANT_MACH");
        pau_lee_entorno();
        progEje = 0;
        vdefEntradaPlanta = FALSO;
        vdefLectPlanta = 0;
        pasarAEntradaPilares = 0;
        PruebaVigas::TearDown();
    }

    // The group's column records with their outlines, as a load makes them
    // (without their name labels).
    static lista_t *pilares_grupo()
    {
        lista_t *l = l_crear();
        for (uint16_t i = 1; i <= vdefObra.numPilares; i++) {
            bigpilar_t *bp = bp_crea(NULL, i, 1);
            double dx = 0.0, dy = 0.0;
            bp_dimensiones(bp, &dx, &dy);
            bp_asigna_poligono(vik_rectangulo_pantalla(bp, dx / 2, dx / 2, dy / 2, dy / 2, bp_angulo(bp)), bp);
            l_insertar_cola(bp, l);
        }
        return l;
    }
    bigpilar_t *P(int i) { return pl_pilar_n(i, pl_); }   // P1..P4 of the written floor
    // The floor written as a save writes it: every beam end outlined.
    void escribe()
    {
        lista_t *apoyos = l_crear();
        for (nodo_lista_t *n = l_primero(pl_->vigas); n != NULL; n = l_siguiente(n, pl_->vigas)) {
            viga_t *vi = (viga_t *)l_dato(n);
            for (uint16_t k = 0; k < vi->num_trozos_viga; k++)
                for (apoyo_t *a : {vi->trozos_viga[k]->apOrg, vi->trozos_viga[k]->apExt}) l_insertar_unico(a, apoyos);
        }
        for (nodo_lista_t *n = l_primero(apoyos); n != NULL; n = l_siguiente(n, apoyos))
            enc_calcula_encuentro((apoyo_t *)l_dato(n), NULL, 2, pl_->vigas, 0, pl_);
        l_destruir(apoyos);
        char *ruta = fpl_nombre_fichero_planta(vdefObra.nombre, 1, FALSO);
        FILE *f = lc_fopen(ruta, "wb", "prueba", __LINE__);
        ASSERT_TRUE(epl_graba_planta(pl_, f));
        lc_fclose(f);
        cad_libera(ruta);
    }
    // Group 1 loaded again; the boxes it showed in cajas_.
    planta_uni_t *lee()
    {
        planta_uni_t *pl = NULL;
        cajas_ = prueba_informes([&] { pl = fpl_carga_planta(1, pilares_grupo(), 1, 0); });
        if (pl != NULL) leidas_.push_back(pl);
        return pl;
    }
    // A column line of the job the written file does not know.
    static void pilar_nuevo(double x, double y)
    {
        pilar_t c;
        obra_pilar_defecto(&vdefObra, &c);
        cad_libera(c.ref);
        c.ref = cad_duplica("N1");
        obra_inserta_pilar(&vdefObra, &c, prueba_anyade_punto(vdefObra.puntos, x, y));
        obra_libera_pilar(&c, NULL);
    }
    static void mueve_pilar(int i, double x, double y)
    {
        vdefObra.pilar[i - 1].punto = prueba_anyade_punto(vdefObra.puntos, x, y);
    }
    static bigpilar_t *pilar_de(apoyo_t *ap)
    {
        return ap != NULL && ap_tipo(ap) == APO_PILAR ? (bigpilar_t *)ap_elemento(ap) : NULL;
    }
    static const char *nombre(apoyo_t *ap)
    {
        bigpilar_t *bp = pilar_de(ap);
        return bp != NULL ? bp_nombre(bp) : "";
    }
    static viga_t *viga_n(planta_uni_t *pl, int n) { return (viga_t *)l_dato(l_nodo_posicion(n, pl->vigas)); }
    static int trozos(planta_uni_t *pl)
    {
        int t = 0;
        for (nodo_lista_t *n = l_primero(pl->vigas); n != NULL; n = l_siguiente(n, pl->vigas))
            t += ((viga_t *)l_dato(n))->num_trozos_viga;
        return t;
    }
    static void outlines_bien(planta_uni_t *pl)
    {
        int i = 0;
        for (nodo_lista_t *n = l_primero(pl->vigas); n != NULL; n = l_siguiente(n, pl->vigas))
            EXPECT_EQ(prueba_invariantes_contorno((viga_t *)l_dato(n)), "") << "viga " << ++i;
    }
    // The half size of the job's default column along x.
    double medio_lado(planta_uni_t *pl)
    {
        double dx = 0, dy = 0;
        bp_dimensiones((bigpilar_t *)l_cabeza(pl->pilares), &dx, &dy);
        return dx / 2;
    }

    std::vector<planta_uni_t *> leidas_;
    std::vector<std::string> cajas_;
};

// A beam crossing a new column is split where its chord through the column
// has its middle; both beams end at that point on supports of the new column.
TEST_F(Rehacer, VigaQueCruzaUnPilarNuevoSeDivideEnElMedioDeLaCuerda)
{
    viga(VPLANA, 0.30, {P(1), P(2)});
    escribe();
    pilar_nuevo(3.0, 0.05);
    planta_uni_t *pl = lee();
    ASSERT_NE(pl, nullptr);
    INVARIANTES_PLANTA(pl);
    outlines_bien(pl);
    ASSERT_EQ(l_longitud(pl->vigas), 2);
    viga_t *a = viga_n(pl, 1), *b = viga_n(pl, 2);
    EXPECT_STREQ(nombre(vi_apoyo_origen(a)), "P1");
    EXPECT_STREQ(nombre(vi_apoyo_extremo(a)), "N1");
    EXPECT_STREQ(nombre(vi_apoyo_origen(b)), "N1");
    EXPECT_STREQ(nombre(vi_apoyo_extremo(b)), "P2");
    EXPECT_NE(vi_apoyo_extremo(a), vi_apoyo_origen(b));   // a support of its own each
    for (const punto_t *p : {vi_punto_extremo(a), vi_punto_origen(b)}) {
        EXPECT_NEAR(p->x, 3.0, 1e-9);
        EXPECT_NEAR(p->y, 0.0, 1e-9);
    }
    EXPECT_DOUBLE_EQ(vi_ancho(a), 0.30);
    EXPECT_DOUBLE_EQ(vi_ancho(b), 0.30);
    // Both stop at the faces of the new column.
    const double h = medio_lado(pl);
    ASSERT_GE(a->num_puntos_ext, 2);
    ASSERT_GE(b->num_puntos_org, 2);
    EXPECT_NEAR(a->puntos_ext[0].x, 3.0 - h, 1e-6);
    EXPECT_NEAR(b->puntos_org[0].x, 3.0 + h, 1e-6);
    EXPECT_EQ(pl_hayCambios(pl), 1);
}

// One end of a beam inside a new column: one beam still, its end at the
// foot of the column's centre on its line; an interior support inside one:
// the beam is split there, no piece added.
TEST_F(Rehacer, ExtremoOApoyoIntermedioDentroDeUnPilarNuevo)
{
    struct caso {
        const char *nombre;
        bool intermedio;
        double x, y;   // the new column
        int vigas, trozos;
    } casos[] = {{"extremo", false, 4.05, 0.02, 1, 1}, {"apoyo intermedio", true, 3.02, 0.03, 2, 2}};
    for (const caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        if (c.intermedio) viga(VPLANA, 0.30, {P(1), apoyo(APO_VIGA, 3, 0), P(2)});
        else viga(VPLANA, 0.30, {P(1), apoyo(APO_NADA, 4, 0)});
        escribe();
        pilar_nuevo(c.x, c.y);
        planta_uni_t *pl = lee();
        ASSERT_NE(pl, nullptr);
        INVARIANTES_PLANTA(pl);
        outlines_bien(pl);
        ASSERT_EQ(l_longitud(pl->vigas), c.vigas);
        EXPECT_EQ(trozos(pl), c.trozos);
        viga_t *a = viga_n(pl, 1);
        EXPECT_STREQ(nombre(vi_apoyo_extremo(a)), "N1");
        EXPECT_NEAR(vi_punto_extremo(a)->x, c.x, 1e-9);
        EXPECT_NEAR(vi_punto_extremo(a)->y, 0.0, 1e-9);
        if (c.intermedio) {
            viga_t *b = viga_n(pl, 2);
            EXPECT_STREQ(nombre(vi_apoyo_origen(b)), "N1");
            EXPECT_STREQ(nombre(vi_apoyo_extremo(b)), "P2");
            EXPECT_NEAR(vi_punto_origen(b)->x, c.x, 1e-9);
        }
    }
}

// A column that moves: the interior supports of a beam ending on it keep
// their places along the beam, and the beam resting on one of them is
// outlined again at its new place.
TEST_F(Rehacer, PilarMovidoConservaLasPosicionesRelativas)
{
    apoyo_t *k1 = apoyo(APO_VIGA, 2, 0), *k2 = apoyo(APO_VIGA, 4, 0);
    viga(VPLANA, 0.30, {P(1), k1, k2, P(2)});
    viga(VPLANA, 0.20, {k1, apoyo(APO_NADA, 2, 3)});
    escribe();
    mueve_pilar(2, 6.0, 1.5);
    planta_uni_t *pl = lee();
    ASSERT_NE(pl, nullptr);
    INVARIANTES_PLANTA(pl);
    outlines_bien(pl);
    ASSERT_EQ(l_longitud(pl->vigas), 2);
    viga_t *a = viga_n(pl, 1), *b = viga_n(pl, 2);
    ASSERT_EQ(a->num_trozos_viga, 3);
    EXPECT_NEAR(vi_punto_extremo(a)->x, 6.0, 1e-9);
    EXPECT_NEAR(vi_punto_extremo(a)->y, 1.5, 1e-9);
    const punto_t *q1 = trv_punto_origen(a->trozos_viga[1]), *q2 = trv_punto_origen(a->trozos_viga[2]);
    EXPECT_NEAR(q1->x, 2.0, 1e-9);
    EXPECT_NEAR(q1->y, 0.5, 1e-9);
    EXPECT_NEAR(q2->x, 4.0, 1e-9);
    EXPECT_NEAR(q2->y, 1.0, 1e-9);
    // The resting beam starts at the moved support; its origin outline
    // lies on the carrying beam's face there (0.15 above its axis).
    EXPECT_EQ(vi_punto_origen(b), q1);
    ASSERT_GE(b->num_puntos_org, 2);
    const double ya = 0.5 + 0.15 / cos(atan2(1.5, 6.0));
    EXPECT_NEAR(b->puntos_org[0].y, ya - 0.1 * 1.5 / 6.0, 1e-6);
    EXPECT_NEAR(b->puntos_org[1].y, ya + 0.1 * 1.5 / 6.0, 1e-6);
}

// The whole floor's beams outlined again, but the drop-panel outline lines
// (the rebuild "/REHVIGAS" is to ask of each group; the program test of
// the option checks what it does today, programs/trabex/tests/arranque_test.cpp).
TEST_F(Rehacer, RehacerTodasDejaLasVigasDeTipo28)
{
    viga_t *plana = viga(VPLANA, 0.30, {P(1), P(2)});
    viga_t *abaco = viga(BABACO, 0.0, {apoyo(APO_NADA, 1, 1), apoyo(APO_NADA, 2, 1)});
    const std::vector<punto_esperado_t> marca = {{9, 9}, {9, 8}};
    guarda(plana, true, marca, {});
    guarda(abaco, true, marca, {});
    pantalla_planta_t pantalla;   // the plan is redrawn
    pantalla_planta_abre(&pantalla);
    rv_rehacer_todas_las_vigas(pl_);
    pantalla_planta_cierra(&pantalla);
    espera_extremo(abaco, true, marca, {}, "tipo 28");
    ASSERT_GE(plana->num_puntos_org, 2);
    EXPECT_NEAR(plana->puntos_org[0].x, medio_lado(pl_), 1e-6);   // at the face of P1 again
    INVARIANTES_PLANTA(pl_);
}

// The cut of beams at columns on their own: a beam whose axis meets a new
// column where none of its pieces does (pieces off their axis) is left as
// it is; a column support inside a beam keeps its point when the beam's
// ends move.
TEST_F(Rehacer, CortesSinTrozoYApoyoDePilarIntermedio)
{
    // The axis P1 (0, 0) - (6, 0) passes through a column at (3, 0); the
    // pieces run by (3, 1).
    bigpilar_t *nuevo = pilar_rect(3, 0, 0.3, 0.3);
    apoyo_t *k = apoyo(APO_VIGA, 3, 1);
    viga_t *vi = viga(VPLANA, 0.30, {apoyo(APO_NADA, 0, 0), k, apoyo(APO_NADA, 6, 0)});
    array_t *pilares = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(pilares, nuevo);
    lista_t *vigas = l_crear();
    std::vector<std::string> cajas = prueba_informes([&] {
        rv_cortar_vigas_en_pilares(pilares, pl_->vigas, vigas, NULL, pl_);
    });
    EXPECT_THAT(cajas, testing::IsEmpty());
    EXPECT_EQ(l_longitud(pl_->vigas), 1);
    EXPECT_EQ(vi->num_trozos_viga, 2);
    EXPECT_TRUE(l_vacia(vigas));
    arr_SetPuntero(pilares, 0, NULL);
    arr_Destruir(pilares);
    l_destruir(vigas);

    // A beam through a column support K: its ends move, K stays.
    bigpilar_t *c = pilar_rect(3, 5, 0.3, 0.3);
    apoyo_t *kc = ap_crea(APO_PILAR, p_crea(3, 5), c);
    viga_t *w = viga(VPLANA, 0.30, {apoyo(APO_NADA, 0, 5), kc, apoyo(APO_NADA, 6, 5)});
    vi_apoyo_extremo(w)->punto = punto_t{6, 6};
    lista_t *l = l_crear();
    l_insertar_cola(w, l);
    cajas = prueba_informes([&] { rv_rehacer_contornos(l, pl_, NULL, NULL); });
    EXPECT_THAT(cajas, testing::IsEmpty());
    EXPECT_DOUBLE_EQ(trv_punto_origen(w->trozos_viga[1])->x, 3.0);
    EXPECT_DOUBLE_EQ(trv_punto_origen(w->trozos_viga[1])->y, 5.0);
    l_destruir(l);
    INVARIANTES_PLANTA(pl_);
}

/* ---------------------------------------------------------------- shear walls */

class PantallasDeGrupo : public Rehacer {
protected:
    void SetUp() override
    {
        Rehacer::SetUp();
        confgce_crea(0);
        datosSeccionViga *s = confgce_datos_viga_actual();
        s->tipoViga = VPLANA;
        s->ancho = 0.25;
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
    }
    void TearDown() override
    {
        confgce_libera();
        msg_selecciona_catalogo(NULL, (int16_t)idioma_);
        Internacional.idioma = idioma_;
        Rehacer::TearDown();
    }
    int32_t idioma_ = 0;
    // A straight shear wall from (x1, y) to (x2, y), 0.30 thick, on groups 0 to 2.
    static void pantalla(double x1, double x2, double y)
    {
        prueba_pantalla_recta(&vdefObra, "M1", x1, x2, y, 0, 2);
        vdef_actualiza_num_pantallas();
    }
    static viga_t *viga_de_pantalla(planta_uni_t *pl)
    {
        for (nodo_lista_t *n = l_primero(pl->vigas); n != NULL; n = l_siguiente(n, pl->vigas))
            if (vi_tipo((viga_t *)l_dato(n)) == VPIL_PANTALLA) return (viga_t *)l_dato(n);
        return NULL;
    }
};

// A wall of two parts and one span: two column records, one beam whose end
// outlines are the span's corners; with BORDESMIOS the encounters outline it.
TEST_F(PantallasDeGrupo, DosPartesYUnTramo)
{
    pantalla(1.0, 5.0, 2.5);
    escribe();
    for (bool mios : {false, true}) {
        SCOPED_TRACE(mios ? "BORDESMIOS" : "esquinas del tramo");
        if (mios) setenv("BORDESMIOS", "1", 1);
        pau_lee_entorno();
        planta_uni_t *pl = lee();
        ASSERT_NE(pl, nullptr);
        INVARIANTES_PLANTA(pl);
        EXPECT_EQ(pasarAEntradaPilares, 0);
        ASSERT_EQ(l_longitud(pl->pantallas), 1);
        const pantalla_uni_t *pu = (const pantalla_uni_t *)l_cabeza(pl->pantallas);
        EXPECT_EQ(pu->npilares, 2);
        EXPECT_EQ(pu->nvigas, 1);
        ASSERT_EQ(pu->ndatos, 1);
        EXPECT_EQ(pu->datos[0], 1);
        EXPECT_GE(pu->ncontornos, 1);
        EXPECT_EQ(l_longitud(pl->pilares), PRUEBA_TRABEX_PILARES + 2);
        for (int i = 0; i < 2; i++) EXPECT_TRUE(bp_es_de_pantalla(pu->pilares[i]));
        viga_t *vi = viga_de_pantalla(pl);
        ASSERT_NE(vi, nullptr);
        EXPECT_EQ(vi, pu->vigas[0]);
        EXPECT_EQ(vi, (viga_t *)l_cabeza(pl->vigas));   // shear-wall beams first
        EXPECT_NEAR(vi_ancho(vi), 0.30, 1e-9);
        EXPECT_EQ(confgce_datos_viga_actual()->tipoViga, VPLANA);   // the current beam as it was
        EXPECT_DOUBLE_EQ(confgce_datos_viga_actual()->ancho, 0.25);
        if (!mios) {
            // The span's face ends: the wall's free ends are parts 0.001
            // long, the span runs between their inner faces.
            espera_extremo(vi, true, {{1.001, 2.65}, {1.001, 2.35}}, {});
            espera_extremo(vi, false, {{4.999, 2.65}, {4.999, 2.35}}, {});
        } else
            EXPECT_EQ(prueba_invariantes_contorno(vi), "");
        pl_borra(pl);
        leidas_.clear();
    }
}

// A floor saved with its shear wall reads back with the same wall, and
// unchanged: the file's shear-wall beam is matched with the one generated
// from the job (neither a second wall beam nor a plain beam is left).
TEST_F(PantallasDeGrupo, LaPantallaGuardadaSeEmparejaConLaGenerada)
{
    viga(VPLANA, 0.30, {P(1), P(2)});
    pantalla(1.0, 5.0, 2.5);
    escribe();
    planta_uni_t *pl = lee();
    ASSERT_NE(pl, nullptr);
    ASSERT_EQ(l_longitud(pl->vigas), 2);
    char *ruta = fpl_nombre_fichero_planta(vdefObra.nombre, 1, FALSO);
    FILE *f = lc_fopen(ruta, "wb", "prueba", __LINE__);
    ASSERT_TRUE(epl_graba_planta(pl, f));
    lc_fclose(f);
    cad_libera(ruta);
    planta_uni_t *otra = lee();
    ASSERT_NE(otra, nullptr);
    INVARIANTES_PLANTA(otra);
    EXPECT_EQ(pasarAEntradaPilares, 0);
    EXPECT_EQ(pl_hayCambios(otra), 0);
    ASSERT_EQ(l_longitud(otra->vigas), 2);
    EXPECT_EQ(vi_tipo(viga_n(otra, 1)), VPIL_PANTALLA);
    EXPECT_EQ(vi_tipo(viga_n(otra, 2)), VPLANA);
    ASSERT_EQ(l_longitud(otra->pantallas), 1);
    const pantalla_uni_t *pu = (const pantalla_uni_t *)l_cabeza(otra->pantallas);
    ASSERT_EQ(pu->nvigas, 1);
    EXPECT_EQ(pu->vigas[0], viga_n(otra, 1));
    EXPECT_EQ(l_longitud(otra->pilares), PRUEBA_TRABEX_PILARES + 2);
}

// A floor beam crossing the new shear-wall beam or running along it stops
// the placing (278, with the beam's place in the floor); the wall's
// beams stay out of the floor and its record lists none (they were lost
// before: held by the record alone, never freed).
TEST_F(PantallasDeGrupo, VigaQueCruzaLaPantallaDetieneLaColocacion)
{
    struct caso {
        const char *nombre;
        double x0, y0, x1, y1;   // the second floor beam
        const char *mensaje;      // after the wall's name
    } casos[] = {
        {"cruza", 3, 1, 3, 4, " cruza la viga 3 de la planta del grupo 1"},
        {"a lo largo", 0.5, 2.5, 5.5, 2.5, " cruza la viga 3 de la planta del grupo 1"},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        obra_libera(&vdefObra);
        prueba_trabex_crea_obra(&vdefObra, OBRA);
        vdef_actualiza_num_pantallas();
        pasarAEntradaPilares = 0;
        planta();
        lista_t *cs = pilares_grupo();
        for (nodo_lista_t *n = l_primero(cs); n != NULL; n = l_siguiente(n, cs)) l_insertar_cola(l_dato(n), pl_->pilares);
        l_destruir(cs);
        viga(VPLANA, 0.30, {P(1), P(2)});
        viga(VPLANA, 0.30, {apoyo(APO_NADA, c.x0, c.y0), apoyo(APO_NADA, c.x1, c.y1)});
        escribe();
        pantalla(1.0, 5.0, 2.5);
        planta_uni_t *pl = nullptr;
        const std::string m = prueba_mensajes_test(unidad, [&] { pl = lee(); });
        ASSERT_NE(pl, nullptr);
        EXPECT_EQ(pasarAEntradaPilares, 1);
        const pantalla_uni_t *pu = (const pantalla_uni_t *)l_cabeza(pl->pantallas);
        ASSERT_NE(pu, nullptr);
        EXPECT_THAT(m, testing::HasSubstr(std::string("La pantalla ") + bp_nombre(pu->pilares[0]) + c.mensaje)) << m;
        EXPECT_EQ(viga_de_pantalla(pl), nullptr) << "the wall's beams stay out of the floor";
        EXPECT_EQ(pu->nvigas, 0);
        EXPECT_EQ(pu->vigas, nullptr);
        ASSERT_EQ(pu->ndatos, 1);
        EXPECT_EQ(pu->datos[0], 0);
        EXPECT_EQ(l_longitud(pl->vigas), 2);
        INVARIANTES_PLANTA(pl);
        pl_borra(pl);
        leidas_.clear();
    }
    // With ANAPANT_MACH the placing goes on.
    setenv("ANAPANT_MACH", "1", 1);
    pau_lee_entorno();
    pasarAEntradaPilares = 0;
    planta_uni_t *otra = nullptr;
    prueba_mensajes_test(unidad, [&] { otra = lee(); });
    ASSERT_NE(otra, nullptr);
    EXPECT_EQ(pasarAEntradaPilares, 0);
    EXPECT_NE(viga_de_pantalla(otra), nullptr);
}

}  // namespace
