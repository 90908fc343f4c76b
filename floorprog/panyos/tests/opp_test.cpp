// Tests of the panel operation driven by events: the dialog's choice, then
// picks on the plan that give panels a floor type and kind, make openings,
// move and turn joists, copy data and add or remove joist alignments; each
// change one undo step that gives the floor's bytes back.
#include "opp.h"

#include <cfloat>

#include <filesystem>

#include "alvfab.h"
#include "dlginfo.h"
#include "dgdatuni.h"
#include "mpa.h"
#include "prueba_informes.h"
#include "prueba_panyos_obra.h"
#include "tipoforj.h"

namespace {

class Panyos : public PanyosObra {};

TEST_F(Panyos, UnPanyoRecibeOtroTipoDeForjadoYOtraClase)
{
    char *nombre = tfo_crea_defecto("F1", 12, 60, 25);
    ASSERT_NE(nombre, nullptr);
    cad_libera(nombre);
    prueba_pa_elige(PANYO_UNIDIR, 2, "F1", 1);   // two points, "assign"
    prueba_pa_dialogo.entrega_cm = 10;
    EXPECT_EQ(abre_fila(), 0);
    EXPECT_EQ(opp_subopcion(), 1);
    EXPECT_EQ(def_angulo(), M_PI);

    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    EXPECT_EQ(clic(4.5, 1.2), 1);   // the solid slab below on the right
    EXPECT_EQ(clic(3.5, 0.5), 1);   // first point
    EXPECT_EQ(evento(0, 3.5, 1.5), 1);   // the rubber band follows
    EXPECT_EQ(clic(3.5, 0.5), 1);   // on the first point: nothing
    EXPECT_EQ(clic(3.5, 2.0), 2);

    panyo_t *pa = panyo_en(4.5, 1.2);
    ASSERT_NE(pa, nullptr);
    EXPECT_EQ(pa_tipo_panyo(pa), PANYO_UNIDIR);
    EXPECT_STREQ(pa_nombre_forjado(pa), "F1");
    EXPECT_EQ(pa->entre, 60);
    EXPECT_EQ(pa->ancho, 12);
    EXPECT_EQ(pa->alto, 25);
    EXPECT_EQ(pa->entrVta, 10);
    EXPECT_NEAR(pa->angulo, M_PI / 2, 1e-12);
    EXPECT_NEAR(pa->punto.x, 3.5, 1e-12);
    EXPECT_NEAR(pa->punto.y, 0.5, 1e-12);
    EXPECT_NE(pa_datos_unidir(pa), nullptr);
    EXPECT_TRUE(pl_hayCambios(ope_GrupoActual));
    EXPECT_GT(l_longitud(pa_viguetas(pa)), 0);   // its joists made again
    EXPECT_EQ(opp_subopcion(), 1);   // the next panel may follow
    EXPECT_EQ(unre_texto_UNDO(), texto("#570#"));
    EXPECT_NE(texto("#570#"), "");
    deshaz_y_rehaz(antes, pl_copia(ope_GrupoActual));
}

// The beam modes: the panel on the left of the beam P4-P1 (its axis at x = 0,
// 0.30 wide), picked near that beam.
TEST_F(Panyos, ModosDeDireccionPorViga)
{
    struct caso_t {
        int32_t tipo;
        int32_t sentido;
        double x, y, angulo;   // the reference point and angle expected
    } casos[] = {
        // parallel: half the beam width plus one spacing less half a rib
        {PANYO_UNIDIR, 0, 0.15 + 0.70 - 0.06, 2.5, 3 * M_PI / 2},
        // at right angles: the pick itself
        {PANYO_UNIDIR, 1, 0.2, 1.0, 0.0},
        // a solid slab keeps no reference point; a square grid's angle is
        // held within a quarter turn
        {PANYO_LOSA, 0, 0.0, 0.0, 0.0},
        // a slab on ground: half the beam width
        {PANYO_LOSA_CIMENTACION, 0, 0.15, 2.5, 0.0},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.tipo * 10 + c.sentido);
        prueba_pa_elige(c.tipo, c.sentido, NULL, 1);
        prueba_pa_dialogo.canto_cm = 22;
        prueba_pa_dialogo.tension_admisible = 20;
        prueba_pa_dialogo.modulo_balasto = 5000;
        ASSERT_EQ(abre_fila(), 0);
        planta_uni_t *antes = pl_copia(ope_GrupoActual);
        EXPECT_EQ(clic(1.5, 1.0), 1);
        EXPECT_EQ(clic(0.2, 1.0), 2);   // the beam at x = 0
        panyo_t *pa = panyo_en(1.5, 1.0);
        ASSERT_NE(pa, nullptr);
        EXPECT_EQ(pa_tipo_panyo(pa), c.tipo);
        EXPECT_NEAR(pa->punto.x, c.x, 0.0005);
        EXPECT_NEAR(pa->punto.y, c.y, 0.0005);
        EXPECT_NEAR(pa->angulo, c.angulo, 1e-9);
        if (c.tipo == PANYO_LOSA) {
            EXPECT_EQ(pa->alto, 22);
        }
        if (c.tipo == PANYO_LOSA_CIMENTACION) {
            EXPECT_DOUBLE_EQ(pa->moduloBalasto, 5000);
        }
        deshaz_y_rehaz(antes, pl_copia(ope_GrupoActual));
        EXPECT_EQ(evento('2', 1, 1), -1);   // the end button with nothing picked ends it
        EXPECT_EQ(opp_subopcion(), 0);
    }
}

TEST_F(Panyos, HuecoYSuDeshacer)
{
    prueba_pa_elige(PANYO_HUECO, 0, NULL, 1);
    ASSERT_EQ(abre_fila(), 0);
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    EXPECT_EQ(clic(1.5, 1.0), 2);
    panyo_t *pa = panyo_en(1.5, 1.0);
    EXPECT_EQ(pa_tipo_panyo(pa), PANYO_HUECO);
    EXPECT_EQ(pa->datos_tipo_panyo, nullptr);
    EXPECT_EQ(pa->entre, 0);
    EXPECT_EQ(unre_texto_UNDO(), texto("#554#"));
    EXPECT_NE(texto("#554#"), "");
    EXPECT_EQ(clic(1.5, 1.0), 1);   // already an opening: only the beep
    deshaz_y_rehaz(antes, pl_copia(ope_GrupoActual));
}

TEST_F(Panyos, DialogoSinBotonOResultadosConservadosTerminan)
{
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    prueba_pa_elige(PANYO_UNIDIR, 1, NULL, 0);
    EXPECT_EQ(abre_fila(), -1);
    EXPECT_EQ(def_angulo(), M_PI / 2);   // the defaults still follow the dialog
    // A job with results whose user keeps them: the question, then the end.
    prueba_pa_elige(PANYO_UNIDIR, 0, NULL, 5);
    vdefObra.con_resultados = CIERTO;
    std::string pregunta;
    std::vector<GuionPrueba::paso_t> pasos{[] { pulsa(prueba_pa_boton); },
                                           [&pregunta] {
                                               for (qitem it = dlg_GetDlogPtr()->primerItem; it != nullptr;
                                                    it = it->siguiente)
                                                   if (di_TextoDeItem(it) != NULL) pregunta += di_TextoDeItem(it);
                                               plat_entrada_tecla(PLAT_VK_ESCAPE);
                                           }};
    EXPECT_EQ(con_dialogo(pasos, [] { return evento(0, 0, 0, ENTE_ZONA_MENU); }), -1);
    EXPECT_NE(pregunta.find(texto("#218#")), std::string::npos) << pregunta;
    EXPECT_TRUE(vdefObra.con_resultados) << "kept";
    vdefObra.con_resultados = FALSO;
    EXPECT_EQ(opp_subopcion(), 0);
    EXPECT_TRUE(pl_compara(antes, ope_GrupoActual));
    EXPECT_FALSE(unre_posible_UNDO());
    pl_libera(antes);
}

// A panel just closed by new beams carries no side on its pieces until its
// outline is computed: a direction taken from one of its beams then found
// neither side and ended the program.  The outline is computed first, and
// the reference point is the one the sides give.
TEST_F(Panyos, DireccionPorVigaDeUnPanyoSinLadosAsignados)
{
    prueba_pa_elige(PANYO_UNIDIR, 0, NULL, 1);
    ASSERT_EQ(abre_fila(), 0);
    panyo_t *pa = panyo_en(1.5, 1.0);
    ASSERT_NE(pa, nullptr);
    lista_t *trozos = pa_lista_trozos_viga(pa);
    for (nodo_lista_t *n = l_primero(trozos); n != NULL; n = l_siguiente(n, trozos)) {
        trozo_viga_t *t = (trozo_viga_t *)l_dato(n);
        t->lados[t->panyo1 == pa ? 0 : 1] = LADO_TRV_NO_ASIGNADO;
    }
    EXPECT_EQ(clic(1.5, 1.0), 1);
    EXPECT_EQ(clic(0.2, 1.0), 2);   // the beam at x = 0
    pa = panyo_en(1.5, 1.0);
    ASSERT_NE(pa, nullptr);
    EXPECT_NEAR(pa->punto.x, 0.15 + 0.70 - 0.06, 0.0005);
    EXPECT_NEAR(pa->punto.y, 2.5, 0.0005);
    EXPECT_NEAR(pa->angulo, 3 * M_PI / 2, 1e-9);
    EXPECT_EQ(evento('2', 1, 1), -1);
}

TEST_F(Panyos, PuntoDeReferenciaYGiroDeViguetas)
{
    prueba_pa_elige(PANYO_UNIDIR, 2, NULL, 2);
    ASSERT_EQ(abre_fila(), 0);
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    EXPECT_EQ(clic(1.5, 1.0), 1);
    EXPECT_EQ(clic(1.23456, 2.34567), 2);
    panyo_t *pa = panyo_en(1.5, 1.0);
    EXPECT_DOUBLE_EQ(pa->punto.x, 1.235);   // to the millimetre
    EXPECT_DOUBLE_EQ(pa->punto.y, 2.346);
    EXPECT_EQ(unre_texto_UNDO(), texto("#571#"));
    EXPECT_NE(texto("#571#"), "");
    deshaz_y_rehaz(antes, pl_copia(ope_GrupoActual));
    EXPECT_EQ(evento('2', 1, 1), -1);

    // Turning by two points: the angle from the pick to the reference point.
    prueba_pa_elige(PANYO_UNIDIR, 2, NULL, 3);
    ASSERT_EQ(abre_fila(), 0);
    pa = panyo_en(1.5, 1.0);
    antes = pl_copia(ope_GrupoActual);
    EXPECT_EQ(clic(1.5, 1.0), 1);
    EXPECT_EQ(clic(1.235, 1.346), 2);   // one metre below it: up
    pa = panyo_en(1.5, 1.0);
    EXPECT_NEAR(pa->angulo, M_PI / 2, 1e-9);
    EXPECT_EQ(unre_texto_UNDO(), texto("#572#"));
    EXPECT_NE(texto("#572#"), "");
    deshaz_y_rehaz(antes, pl_copia(ope_GrupoActual));

    // The same angle again: no undo step.
    const int16_t paso = unre_pila()->indice;
    EXPECT_EQ(clic(1.5, 1.0), 1);
    EXPECT_EQ(clic(1.235, 0.346), 1);
    EXPECT_EQ(unre_pila()->indice, paso);
}

TEST_F(Panyos, CopiaDeDatos)
{
    izquierda->angulo = 0.25;
    prueba_pa_elige(PANYO_UNIDIR, 0, NULL, 5);
    ASSERT_EQ(abre_fila(), 0);
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    EXPECT_EQ(clic(4.5, 4.0), 1);          // the upper solid slab
    EXPECT_EQ(clic(4.5, 1.0), 1);          // equal to it already: refused
    EXPECT_FALSE(unre_posible_UNDO());
    EXPECT_EQ(evento('2', 1, 1), 1);       // the source forgotten, still copying
    EXPECT_EQ(clic(1.5, 1.0), 1);          // the one-way panel
    EXPECT_EQ(clic(1.5, 1.0), 1);          // onto itself: refused
    EXPECT_FALSE(unre_posible_UNDO());
    EXPECT_EQ(clic(4.5, 1.0), 2);
    panyo_t *pa = panyo_en(4.5, 1.0), *o = panyo_en(1.5, 1.0);
    EXPECT_EQ(pa_tipo_panyo(pa), PANYO_UNIDIR);
    EXPECT_TRUE(mpa_panyos_iguales(pa, o));
    EXPECT_EQ(pa->entre, 70);
    EXPECT_DOUBLE_EQ(pa->angulo, 0.25);
    EXPECT_EQ(unre_texto_UNDO(), texto("#574#"));
    EXPECT_NE(texto("#574#"), "");
    deshaz_y_rehaz(antes, pl_copia(ope_GrupoActual));
}

TEST_F(Panyos, AlineacionesDeViguetas)
{
    prueba_pa_elige(PANYO_UNIDIR, 0, NULL, 7);
    ASSERT_EQ(abre_fila(), 0);
    EXPECT_EQ(clic(4.5, 1.0), 1);   // a solid slab has no joists
    EXPECT_FALSE(unre_posible_UNDO());
    EXPECT_EQ(clic(1.5, 1.0), 2);
    EXPECT_EQ(clic(1.5, 3.0), 2);
    EXPECT_EQ(clic(1.5, 3.0), 2);   // an equal value goes before the one there
    const lista_t *l = pa_alineaciones_viguetas(panyo_en(1.5, 1.0));
    ASSERT_EQ(l_longitud(l), 3);
    std::vector<double> v;
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) v.push_back(*(double *)l_dato(n));
    EXPECT_EQ(v, (std::vector<double>{3.0, 3.0, 1.0}));   // angle 0: v = y, decreasing
    EXPECT_FALSE(opp_sin_alineaciones(ope_GrupoActual));
    EXPECT_EQ(evento('2', 1, 1), -1);

    prueba_pa_elige(PANYO_UNIDIR, 0, NULL, 8);
    ASSERT_EQ(abre_fila(), 0);
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    EXPECT_EQ(clic(1.5, 2.0), 2);   // halfway between 3 and 1: the upper goes
    l = pa_alineaciones_viguetas(panyo_en(1.5, 1.0));
    v.clear();
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) v.push_back(*(double *)l_dato(n));
    EXPECT_EQ(v, (std::vector<double>{3.0, 1.0}));
    EXPECT_EQ(unre_texto_UNDO(), texto("#577#"));
    EXPECT_NE(texto("#577#"), "");
    deshaz_y_rehaz(antes, pl_copia(ope_GrupoActual));
    EXPECT_EQ(clic(1.5, 0.5), 2);    // below the last: the last goes
    EXPECT_EQ(opp_subopcion(), 8);
    EXPECT_EQ(clic(1.5, 4.0), -1);   // the floor's last one: the removal ends
    EXPECT_EQ(opp_subopcion(), 0);
    EXPECT_TRUE(opp_sin_alineaciones(ope_GrupoActual));
}

// Values that do not fit a panel field are reported and saturated, and a
// hollow-core name too long for its field leaves the panel as it was.
TEST_F(Panyos, ValoresQueNoCabenSeAvisanYSeAcotan)
{
    def_asigna_pentre(3.0);   // 300 cm in a byte
    prueba_pa_elige(PANYO_UNIDIR, 1, NULL, 1);
    ASSERT_EQ(abre_fila(), 0);
    EXPECT_EQ(clic(1.5, 1.0), 1);
    std::vector<std::string> cajas = prueba_informes([] { EXPECT_EQ(clic(0.2, 1.0), 2); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(panyo_en(1.5, 1.0)->entre, 255);
    EXPECT_EQ(evento('2', 1, 1), -1);

    prueba_pa_elige(PANYO_ALVEOPLACA, 1, NULL, 1);
    prueba_pa_dialogo.nombre_alveoplaca = const_cast<char *>("NUEVECARA");
    // The job has no hollow-core type and no library (the installed one of
    // its code taken away): the warning and the manufacturers' maintenance
    // come first, and are left.
    char *biblioteca = alveopla_carpeta_biblioteca((uint16_t)vdefObra.normaHorm);
    char real[VELK_MAX_PATH];
    vdir_ruta_sistema(biblioteca, real, sizeof real);
    cad_libera(biblioteca);
    std::filesystem::remove_all(real);
    ASSERT_EQ(abre_fila(2), 0);
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    EXPECT_EQ(clic(4.5, 1.0), 1);
    const int16_t paso = unre_pila()->indice;
    cajas = prueba_informes([] { clic(4.7, 0.1); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_TRUE(pl_compara(antes, ope_GrupoActual));
    EXPECT_EQ(unre_pila()->indice, paso);   // no undo step either
    EXPECT_EQ(pa_tipo_panyo(panyo_en(4.5, 1.0)), PANYO_LOSA);
    pl_libera(antes);
}

TEST_F(Panyos, DatosDeUnPanyoPorSuClase)
{
    prueba_pa_elige(PANYO_UNIDIR, 0, NULL, 4);
    ASSERT_EQ(abre_fila(), 0);
    static int16_t s_abierto;
    s_abierto = -1;
    EXPECT_EQ(con_dialogo({[] {
                               qdlog q = dlg_GetDlogPtr();
                               if (q != nullptr) s_abierto = q->id;
                               dlg_TerminaDlog(0);
                           }},
                          [] { return clic(1.5, 1.0); }),
              2);
    EXPECT_EQ(s_abierto, DGDATUNI_DIALOGO);   // the one-way panel's data dialog, left
    EXPECT_FALSE(unre_posible_UNDO());   // not accepted: no step
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    mpa_hace_hueco(abajo, ope_GrupoActual);
    EXPECT_EQ(unre_texto_UNDO(), texto("#554#"));   // the next step is whole
    deshaz_y_rehaz(antes, pl_copia(ope_GrupoActual));
    const size_t n = prueba_pa_llamadas.size();
    EXPECT_EQ(clic(4.5, 1.0), 2);   // an opening: only the beep
    EXPECT_EQ(prueba_pa_llamadas.size(), n);
    EXPECT_EQ(evento('2', 1, 1), -1);
}

}   // namespace

namespace {

// The dome display ends with the end button in the drawing area only.
TEST_F(Panyos, LosCasetonesTerminanConElBotonFinalEnElDibujo)
{
    prueba_pa_elige(PANYO_RETICULAR, 0, NULL, 6);
    ASSERT_EQ(abre_fila(), 0);
    EXPECT_EQ(evento('2', 1, 1, ENTE_ZONA_MENU), 1);
    EXPECT_EQ(opp_subopcion(), 6);
    EXPECT_EQ(evento('2', 1, 1), -1);
    EXPECT_EQ(opp_subopcion(), 0);
    EXPECT_FALSE(unre_posible_UNDO());
}

}   // namespace
