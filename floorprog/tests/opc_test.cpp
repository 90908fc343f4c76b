// Tests of the regeneration of the floor's pending panels: each pending
// panel rebuilt once, in the order the floor holds them, then none pending;
// a floor with none pending is left alone.  And of the release of the
// job's calculated state: asked only when there is one, kept on cancel or
// when the job cannot give it up, and asked by the beam entry.
#include "opc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "../panyos/tests/prueba_panyos_planta.h"
#include "bigpilar.h"
#include "cajas_dialogo.h"
#include "entrviga.h"
#include "glpilar.h"
#include "opciones.h"
#include "planta.h"
#include "prueba_obra.h"
#include "prueba_obra_vigas.h"
#include "prueba_pantalla_planta.h"

namespace {

class PanyosPendientes : public PruebaPanyos {};

TEST_F(PanyosPendientes, SeRegeneranUnaVezYLaListaQuedaVacia)
{
    // Two panels between beams, x 0..5 and 5..10, the first one-way (joists
    // 0.7 apart along x), their contours stale.
    std::vector<panyo_t *> fila = fila_de_panyos(2, {PANYO_UNIDIR, PANYO_LOSA});
    panyo_t *a = fila[0], *b = fila[1];
    pa_asigna_datos(PANYO_UNIDIR, 0.7, 0.12, 0.30, p_crea(2.5, 2.5), 0.0, NULL, 5, 10, a);
    prueba_fp_contorno_viejo(a);
    prueba_fp_contorno_viejo(b);
    ASSERT_TRUE(pl_anyade_panyoPorRehacer(b, pl_));
    ASSERT_TRUE(pl_anyade_panyoPorRehacer(a, pl_));
    EXPECT_FALSE(pl_anyade_panyoPorRehacer(b, pl_));   // each once
    opc_regenera_panyos_pendientes(pl_, FALSO);
    // Both made again from their pieces, within the beams' faces.
    for (auto [pa, x0] : {std::pair{a, 0.0}, {b, 5.0}}) {
        punto_t min, max;
        pa_caja(pa, &min, &max);
        EXPECT_NEAR(min.x, x0 + 0.15, 0.011);
        EXPECT_NEAR(max.x, x0 + 4.85, 0.011);
        EXPECT_NEAR(min.y, 0.15, 0.011);
        EXPECT_NEAR(max.y, 4.85, 0.011);
    }
    EXPECT_FALSE(l_vacia(pa_viguetas(a)));   // its joists made again
    EXPECT_TRUE(pl_panyosPorRehacer(pl_) == NULL || l_vacia(pl_panyosPorRehacer(pl_)));

    // Nothing pending: nothing made again.
    prueba_fp_contorno_viejo(a);
    opc_regenera_panyos_pendientes(pl_, CIERTO);
    EXPECT_TRUE(prueba_fp_tiene_contorno_viejo(a));
}

}   // namespace

// ---------------------------------------------------------------- the calculated state

namespace {

// The test job with a screen, its boxes answered by key.
class DejarCalculo : public ObraVigas {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        ObraVigas::SetUp();
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
    }
    void TearDown() override
    {
        vdefObra.con_resultados = FALSO;
        ev_reinicia();
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        msg_selecciona_catalogo(NULL, -1);
        ObraVigas::TearDown();
    }
    static bool pregunto() { return cajas_mostradas.size() == 1 && cajas_mostradas[0].find(msg_texto_actual(218)) != std::string::npos; }
};

TEST_F(DejarCalculo, PreguntaSoloConResultadosYLosQuitaAlContinuar)
{
    struct caso_t {
        const char *nombre;
        bool conResultados, preguntar;
        uint16_t tecla;   // the answer to the question (0: none expected)
        int16_t respuesta;
        bool quedan, pregunta;
    } casos[] = {
        {"sin resultados", false, true, 0, 1, false, false},
        {"cancelar", true, true, PLAT_VK_ESCAPE, 0, true, true},
        {"continuar", true, true, PLAT_VK_RETURN, 1, false, true},
        {"sin preguntar", true, false, 0, 1, false, false},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        vdefObra.con_resultados = c.conResultados ? CIERTO : FALSO;
        cajas_mostradas.clear();
        cajas_ultima = nullptr;
        if (c.tecla != 0) cajas_teclas = {c.tecla};
        planta_uni_t *antes = pl_copia(ope_GrupoActual);
        EXPECT_EQ(opc_deja_calculo(c.preguntar ? CIERTO : FALSO, ope_GrupoActual), c.respuesta);
        EXPECT_EQ(pregunto(), c.pregunta);
        EXPECT_EQ(vdefObra.con_resultados != FALSO, c.quedan);
        EXPECT_EQ(ope_nGrupoActual, 2);
        EXPECT_TRUE(pl_compara(antes, ope_GrupoActual));   // no beam at a base plate here
        pl_libera(antes);
        cajas_teclas.clear();
    }
}

// The results given up before a panel edit: asked only with results and
// preguntar; kept on cancel (FALSO), dropped otherwise (CIERTO).
TEST_F(DejarCalculo, DescartarResultadosSoloLosQuitaSiLosHayYSeAcepta)
{
    struct caso_t {
        const char *nombre;
        bool conResultados, preguntar;
        uint16_t tecla;
        BOOL respuesta;
        bool quedan, pregunta;
    } casos[] = {
        {"sin resultados", false, true, 0, CIERTO, false, false},
        {"cancelar", true, true, PLAT_VK_ESCAPE, FALSO, true, true},
        {"continuar", true, true, PLAT_VK_RETURN, CIERTO, false, true},
        {"sin preguntar", true, false, 0, CIERTO, false, false},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        vdefObra.con_resultados = c.conResultados ? CIERTO : FALSO;
        cajas_mostradas.clear();
        cajas_ultima = nullptr;
        if (c.tecla != 0) cajas_teclas = {c.tecla};
        planta_uni_t *antes = pl_copia(ope_GrupoActual);
        EXPECT_EQ(opc_descartar_resultados(c.preguntar ? CIERTO : FALSO, ope_GrupoActual), c.respuesta);
        EXPECT_EQ(pregunto(), c.pregunta);
        EXPECT_EQ(vdefObra.con_resultados != FALSO, c.quedan);
        EXPECT_EQ(ope_nGrupoActual, 2);
        EXPECT_TRUE(pl_compara(antes, ope_GrupoActual));
        pl_libera(antes);
        cajas_teclas.clear();
    }
}

// A column of group 2 on a base plate starting there: leaving the results
// re-places the beams at it and saves the group; a save that fails (the
// temporary file's place taken by a folder) makes the release a failure,
// while the results are gone all the same.
TEST_F(DejarCalculo, UnGrupoConPlacaQueNoSePuedeGrabarEsUnFallo)
{
    bigpilar_t *bp = nullptr;
    for (nodo_lista_t *n = l_primero(pl_pilares(pl_)); n != NULL && bp == nullptr; n = l_siguiente(n, pl_pilares(pl_)))
        if (!bp_es_de_pantalla((bigpilar_t *)l_dato(n))) bp = (bigpilar_t *)l_dato(n);
    ASSERT_NE(bp, nullptr);
    pilar_t *p = gl_pilar(bp->glpilar);
    ASSERT_NE(p, nullptr);
    datancl_t *antes = p->dat_placa_anclaje;
    const uint16_t primera = p->primeraPlanta;
    p->dat_placa_anclaje = datancl_crea(datancl_crea_placa_por_defecto(), FALSO, 0.0, 0.0);   // a plate asked for
    p->primeraPlanta = (uint16_t)(bp->nplanta + 1);
    ASSERT_NE(bp_placa_anclaje(bp), 0);

    struct caso_t {
        const char *nombre;
        bool bloqueado;
        int16_t respuesta;
    } casos[] = {{"se graba", false, 1}, {"no se puede grabar", true, 0}};
    const std::filesystem::path tmp = unidad.en("usr/VELK/Q8W/DATOS/PRUEBA.DAT/GR002.TMP");
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        if (c.bloqueado) std::filesystem::create_directories(tmp / "ocupado");
        vdefObra.con_resultados = CIERTO;
        pl_asigna_hayCambios(ope_GrupoActual, 1);
        EXPECT_EQ(opc_deja_calculo(FALSO, ope_GrupoActual), c.respuesta);
        EXPECT_FALSE(vdefObra.con_resultados);
        EXPECT_EQ(ope_nGrupoActual, 2);
    }
    std::filesystem::remove_all(tmp);
    datancl_libera(p->dat_placa_anclaje);
    p->dat_placa_anclaje = antes;
    p->primeraPlanta = primera;
}

// The first click of a beam on a job with results: cancelled, nothing
// entered and the results kept; accepted, the beam is entered and they go.
TEST_F(DejarCalculo, LaEntradaDeUnaVigaPideDejarLosResultados)
{
    vdefObra.con_resultados = CIERTO;
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    dgen_t *d = dgen_crea(ope_GrupoActual, "struct planta_uni_t *");
    const punto_t p{4.5, 0.0}, q{4.5, 2.5};
    cajas_teclas = {PLAT_VK_ESCAPE};
    EXPECT_EQ(ev_primer_punto(NULL, NULL, d, NULL, &p), 0);
    EXPECT_TRUE(pregunto());
    EXPECT_TRUE(vdefObra.con_resultados);
    EXPECT_TRUE(pl_compara(antes, ope_GrupoActual));
    const size_t n = l_longitud(pl_vigas(ope_GrupoActual));
    cajas_mostradas.clear();
    cajas_ultima = nullptr;
    cajas_teclas = {PLAT_VK_RETURN};
    EXPECT_EQ(ev_primer_punto(NULL, NULL, d, NULL, &p), 1);
    EXPECT_TRUE(pregunto());
    EXPECT_FALSE(vdefObra.con_resultados);
    ev_segundo_punto_viga(NULL, NULL, d, NULL, &q);
    EXPECT_GT(l_longitud(pl_vigas(ope_GrupoActual)), n);
    dgen_libera(&d);
    pl_libera(antes);
}

}   // namespace

// ---------------------------------------------------------------- panels beside a beam

namespace {

using PanyosDeViga = DejarCalculo;

// Every beam of the test job answers its piece count, with the redraw on
// or off, and draws nothing when it has no panel (the plan stays as it
// was); a support that is no base of displaced supports is left alone.
TEST_F(PanyosDeViga, CadaVigaDaSusTrozos)
{
    lista_t *vigas = pl_vigas(pl_);
    ASSERT_EQ(l_longitud(vigas), PRUEBA_TRABEX_VIGAS);
    int trozos = 0;
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        EXPECT_EQ(opc_redibuja_panyos_viga(vi, pl_, FALSO), vi_num_trozos_viga(vi));
        EXPECT_EQ(opc_redibuja_panyos_viga(vi, pl_, CIERTO), vi_num_trozos_viga(vi));
        trozos += vi_num_trozos_viga(vi);
        opc_redibuja_panyos_apoyo(vi_apoyo_origen(vi), pl_, CIERTO);
    }
    EXPECT_GT(trozos, PRUEBA_TRABEX_VIGAS);   // P1-A-P2 and the others are cut at their supports
    const std::vector<std::string> informes =
        prueba_informes([&] { EXPECT_EQ(opc_redibuja_panyos_viga(NULL, pl_, CIERTO), 0); });
    EXPECT_EQ(informes.size(), 1u);
}

}   // namespace
