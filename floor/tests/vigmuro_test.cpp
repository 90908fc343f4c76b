// Tests of wall beams and foundation beams: widths and flanges of the wall
// data, edges, the base-beam answers under each entry state, soil values,
// and the wall data kept in step with the job wall.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "murobra.h"
#include "prueba_planta.h"
#include "vigmuro.h"

// Checks how a wall beam's section, its job wall and the global entry state together decide the
// beam's widths, edges, foundation answers and soil values. The fixture builds sections that name
// a wall by id, and adds walls to the global job only where a test needs one, so the same queries
// run with and without a wall behind them. Job walls and the entry state outlive a single test, so
// the teardown clears both. Tests that expect an error report count the reports a call produces.
static int cuenta_informes(const std::function<void()> &f) { return (int)prueba_informes(f).size(); }

class VigMuro : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        planta();
    }
    void TearDown() override
    {
        // The entry state belongs to no fixture object, and one test ends with
        // MURO_VIGA_CIMENTACION still set; without this reset the next test would start in that
        // state.
        if (vi_entrando_vigas_cimentacion_muro() != MURO_CIMENTACION_VACIO)
            vi_asigna_entrando_vigas_cimentacion_muro(MURO_CIMENTACION_VACIO);
        // Walls added by muro() hang from the global job, so they are released here or they would
        // still answer for their ids in later tests.
        mur_libera_muros_obra(&vdefObra);
        PruebaPlanta::TearDown();
    }
    // Builds a wall section tied to a wall id, whether or not the job has that wall. The struct is
    // returned by value with its datos pointer, so a caller that keeps the section to itself frees
    // it with vsec_libera_datos.
    static datosSeccionViga seccion_muro(uint16_t id, double ancho, int32_t apoyoIzq, int32_t apoyoDer)
    {
        datosSeccionViga s;
        vsec_inicia(&s);
        s.tipoViga = VMURO_OBRA;
        vsec_inicia_muro(&s, id);
        s.ancho = ancho;
        s.datos->tipoApoyoEnMuroIzq = (tipoApoyoEnMuro_t)apoyoIzq;
        s.datos->tipoApoyoEnMuroDer = (tipoApoyoEnMuro_t)apoyoDer;
        return s;
    }
    // A job wall with that id along (0,0)-(10,0), widths izq/der at every floor.
    muro_t *muro(uint16_t id, int32_t cimentacion, double izq = 0.15, double der = 0.15)
    {
        muro_t *m = mur_crea_defecto(0, 1, &vdefObra);
        m->id = id;
        mur_asigna_tipo_cimentacion(cimentacion, m);
        m->org = punto_t{0, 0};
        m->ext = punto_t{10, 0};
        // Every floor gets the same widths, so a test's result does not depend on which floor of
        // the wall is read.
        for (uint16_t k = 0; k < m->numPlantas; k++) {
            m->datosPlantas[k].anchoIzq = izq;
            m->datosPlantas[k].anchoDer = der;
        }
        // From here the wall is reached through the job's list, and the teardown releases it from
        // there.
        arr_AnyadirPuntero(vdefObra.muros, m);
        return m;
    }
};

// The design's cases and a few more, totals computed by hand.
TEST_F(VigMuro, AnchoYAlasDeLosDatosDeMuro)
{
    // In the type 5 row the right beam adds its whole width: 0.30 + 0.25 = 0.55, with a right
    // flange of 0.25. In the type 1 row the differences of 0.05 become flanges, but the total
    // stays 0.30.
    struct {
        const char *caso;
        int32_t ti, td;
        double vigaIzq, vigaDer, difIzq, difDer;
        double total, alaI, alaD;
        int16_t esBordeI, esBordeD, bordeI, bordeD;
    } casos[] = {
        {"sin apoyo", 0, 0, 0, 0, 0, 0, 0.30, 0, 0, 0, 0, 0, 3},
        {"apoyado con viga ancha", MURO_APOYADO, 2, 0.40, 0, 0.10, 0, 0.60, 0.30, 0.20, 0, 1, 2, 3},
        {"apoyado sin viga", MURO_APOYADO, 2, 0, 0, 0.10, 0, 0.30, 0.10, 0, 0, 0, 1, 3},
        {"tipo 5 con viga a la derecha", 5, 5, 0, 0.25, 0, 0, 0.55, 0, 0.25, 0, 1, 0, 2},
        {"tipo 1 con diferencia", 1, 1, 0, 0, 0.05, 0.05, 0.30, 0.05, 0.05, 0, 0, 1, 2},
    };
    for (auto &c : casos) {
        SCOPED_TRACE(c.caso);
        datosSeccionViga s = seccion_muro(3, 0.30, c.ti, c.td);
        // The two half widths add up to the section's 0.30, which is the total expected wherever
        // no attached beam widens it.
        s.datos->anchoIzq = s.datos->anchoDer = 0.15;
        s.datos->anchoVigaIzq = c.vigaIzq;
        s.datos->anchoVigaDer = c.vigaDer;
        s.datos->difAnchoIzq = c.difIzq;
        s.datos->difAnchoDer = c.difDer;
        double alaI, alaD, ai, ad;
        int16_t vI, eI, vD, eD, bI, bD;
        // The outputs come as a left group, a right group, the two side widths and the two edge
        // codes. vI and vD are needed by the call but no row checks them.
        EXPECT_NEAR(vsec_geometria_muro(&s, &alaI, &vI, &eI, &alaD, &vD, &eD, &ai, &ad, &bI, &bD), c.total, 1e-12);
        EXPECT_NEAR(alaI, c.alaI, 1e-12);
        EXPECT_NEAR(alaD, c.alaD, 1e-12);
        EXPECT_EQ(eI, c.esBordeI);
        EXPECT_EQ(eD, c.esBordeD);
        EXPECT_EQ(bI, c.bordeI);
        EXPECT_EQ(bD, c.bordeD);
        // Only the sum of the two side widths is checked: whatever the split, they must cover the
        // total exactly.
        EXPECT_NEAR(ai + ad, c.total, 1e-12);
        // Each pass makes new wall data, so each pass frees its own.
        vsec_libera_datos(&s);
    }
}

TEST_F(VigMuro, BordesComoPuntosDeLaViga)
{
    // Type 5 on both sides with a beam only on the right repeats the fourth row of the previous
    // test, which gives edge codes 0 and 2.
    datosSeccionViga s = seccion_muro(3, 0.30, 5, 5);
    s.datos->anchoVigaDer = 0.25;
    viga_t *vi = viga(s, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 5, 0)});
    // The point arrays are filled in by hand with zeros. The checks compare addresses, not
    // coordinates, so only the choice of array and index matters.
    vi->num_puntos_org = vi->num_puntos_ext = 2;
    vi->puntos_org = (punto_t *)mem_calloc(2, sizeof(punto_t));
    vi->puntos_ext = (punto_t *)mem_calloc(2, sizeof(punto_t));
    vi->num_puntos_esp = 4;
    vi->puntos_esp = (punto_t *)mem_calloc(4, sizeof(punto_t));
    punto_t *izq[2], *der[2];
    vi_bordes_muro(vi, izq, der);   // codes 0 and 2
    EXPECT_EQ(izq[0], &vi->puntos_org[0]);
    EXPECT_EQ(izq[1], &vi->puntos_ext[0]);
    // Code 2 takes the special points 2 and 3 as origin and far end, while code 0 takes the first
    // point of each end's own array.
    EXPECT_EQ(der[0], &vi->puntos_esp[2]);
    EXPECT_EQ(der[1], &vi->puntos_esp[3]);
}

// The base-beam answers of a wall beam whose wall is not yet in the job,
// under each entry state.
TEST_F(VigMuro, RespuestasDeCimentacionSegunElEstadoDeEntrada)
{
    datosSeccionViga s = seccion_muro(8, 0.30, 2, 2);
    viga_t *vi = viga(s, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 5, 0)});
    struct {
        int32_t estado;
        // The answers nest: a strip footing beam is also a foundation beam, and both are base
        // beams. A beam without exterior connection is a base beam but not a foundation beam.
        bool base, cim, zapata, sinVinc;
    } casos[] = {{MURO_CIMENTACION_VACIO, false, false, false, false},
                 {MURO_VIGA_CIMENTACION, true, true, false, false},
                 {MURO_ZAPATA_CORRIDA, true, true, true, false},
                 {MURO_SIN_VINCULACION_EXTERIOR, true, false, false, true}};
    for (auto &c : casos) {
        SCOPED_TRACE(c.estado);
        // Each state is entered from empty and left to empty, because a jump from one kind to
        // another produces a report, as the end of this test shows.
        if (c.estado != MURO_CIMENTACION_VACIO) vi_asigna_entrando_vigas_cimentacion_muro(c.estado);
        EXPECT_EQ(vi_es_viga_base_de_muro(vi, &vdefObra), c.base);
        EXPECT_EQ(vi_es_viga_cimentacion(vi, &vdefObra), c.cim);
        EXPECT_EQ(vi_es_viga_de_zapata_corrida(vi, &vdefObra), c.zapata);
        EXPECT_EQ(vi_es_viga_sin_vinculacion_exterior(vi, &vdefObra), c.sinVinc);
        if (c.base) {
            EXPECT_EQ(vi_canto_cimentacion_muro(vi, &vdefObra), 0.0);   // no job wall yet
        }
        if (c.estado != MURO_CIMENTACION_VACIO) vi_asigna_entrando_vigas_cimentacion_muro(MURO_CIMENTACION_VACIO);
    }
    // A beam not resting on its wall is never a base beam.
    datosSeccionViga n = seccion_muro(8, 0.30, 0, 0);
    viga_t *suelta = viga(n, {apoyo(APO_NADA, 0, 1), apoyo(APO_NADA, 5, 1)});
    // This state made the first beam a base beam in the loop, so the refusal here comes from the
    // support types 0 and 0.
    vi_asigna_entrando_vigas_cimentacion_muro(MURO_ZAPATA_CORRIDA);
    EXPECT_FALSE(vi_es_viga_base_de_muro(suelta, &vdefObra));
    // From one kind straight to another is reported, and done.
    EXPECT_EQ(cuenta_informes([] { vi_asigna_entrando_vigas_cimentacion_muro(MURO_VIGA_CIMENTACION); }), 1);
    EXPECT_EQ(vi_entrando_vigas_cimentacion_muro(), MURO_VIGA_CIMENTACION);
}

TEST_F(VigMuro, DatosDelTerrenoYCantoDeLaCimentacion)
{
    muro_t *m = muro(4, MURO_ZAPATA_CORRIDA);
    m->cimentacion->canto = 0.70;
    m->cimentacion->tensionAdmisible = 2.5;
    m->cimentacion->moduloBalasto = 6000;
    viga_t *vi = viga(seccion_muro(4, 0.30, 2, 2), {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 5, 0)});
    // A value no soil could give, so the next checks prove that the call really wrote the stress.
    double t = -1;
    // The wall beam's own section was given no soil values; both come from the foundation of the
    // job wall with the same id, 4.
    EXPECT_EQ(vi_datos_terreno(vi, &t, &vdefObra), 6000);
    EXPECT_EQ(t, 2.5);
    EXPECT_EQ(vi_canto_cimentacion_muro(vi, &vdefObra), 0.70);
    // A foundation beam has no wall, so it answers with the values stored in its own section.
    viga_t *c = viga(VCIMENTACION, 0.4, {apoyo(APO_NADA, 0, 1), apoyo(APO_NADA, 5, 1)}, 0.6);
    vi_asigna_modulo_balasto(3000, c);
    vi_asigna_tension_admisible(2.0, c);
    EXPECT_EQ(vi_datos_terreno(c, &t, &vdefObra), 3000);
    EXPECT_EQ(t, 2.0);
    viga_t *p = viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 2), apoyo(APO_NADA, 5, 2)});
    // A plain beam refuses a subgrade modulus: one report, and the stored value stays at 0.
    EXPECT_EQ(cuenta_informes([&] { vi_asigna_modulo_balasto(1, p); }), 1);
    EXPECT_EQ(p->secViga.moduloBalasto, 0.0);
}

TEST_F(VigMuro, AnchosSeCorrigenDesdeElMuroDeLaObra)
{
    muro(6, MURO_CON_VINCULACION_EXTERIOR, 0.20, 0.10);
    // The beam runs against the wall: its left is the wall's right.
    datosSeccionViga s = seccion_muro(6, 0.25, 2, 2);
    s.datos->anchoIzq = 0.15;
    s.datos->anchoDer = 0.10;
    viga_t *vi = viga(s, {apoyo(APO_NADA, 8, 0), apoyo(APO_NADA, 2, 0)});
    const uint16_t npl = 1;
    EXPECT_FALSE(vi_anchos_en_viga_son_iguales_a_anchos_en_muro(vi, npl, &vdefObra, FALSO));
    EXPECT_EQ(vi->secViga.datos->anchoIzq, 0.15);   // only checked
    // Correction takes two calls. This one swaps in the wall's sides, 0.10 and 0.20, and the next
    // one sets the total to 0.10 + 0.20 = 0.30. Both return false because the result tells what
    // was found, not what was left.
    EXPECT_FALSE(vi_anchos_en_viga_son_iguales_a_anchos_en_muro(vi, npl, &vdefObra, CIERTO));
    EXPECT_EQ(vi->secViga.datos->anchoIzq, 0.10);
    EXPECT_EQ(vi->secViga.datos->anchoDer, 0.20);
    EXPECT_FALSE(vi_anchos_en_viga_son_iguales_a_anchos_en_muro(vi, npl, &vdefObra, CIERTO));   // the total next
    EXPECT_NEAR(vi->secViga.ancho, 0.30, 1e-12);
    EXPECT_TRUE(vi_anchos_en_viga_son_iguales_a_anchos_en_muro(vi, npl, &vdefObra, FALSO));
    // The axis of the wall: (0.10 - 0.20) / 2 to the left, i.e. 0.05 to the right.
    punto_t o, e;
    vi_eje_muro(vi, &vdefObra, &o, &e);
    EXPECT_NEAR(o.y, 0.05, 1e-12);   // running along -x, its right is +y
    EXPECT_EQ(vi_posicion_en_muro(vi, pl_, &vdefObra), 2);   // group 1 is the wall's last
    lista_t *l = vi_vigas_de_muro(6, pl_->vigas);
    // Stops the test here on null, since the length and the release below need a real list.
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l_longitud(l), 1);
    // The list belongs to the caller and must be destroyed; when no beam matches, the answer is
    // null and there is nothing to free.
    l_destruir(l);
    EXPECT_EQ(vi_vigas_de_muro(7, pl_->vigas), nullptr);
}

TEST_F(VigMuro, AnchosDeVigaPegada)
{
    viga_t *vi = viga(seccion_muro(9, 0.30, 2, 2), {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 5, 0)});
    // With CIERTO the call only tells whether the widths would change; the next line shows that
    // nothing was stored.
    EXPECT_TRUE(vi_asigna_anchos_viga_en_muro(0.2, 0.0, vi, CIERTO));
    EXPECT_EQ(vi->secViga.datos->anchoVigaIzq, 0.0);
    EXPECT_TRUE(vi_asigna_anchos_viga_en_muro(0.2, 0.0, vi, FALSO));
    // A change of 0.00001 counts as no change in the answer, yet the new width is stored, as the
    // exact comparison below shows.
    EXPECT_FALSE(vi_asigna_anchos_viga_en_muro(0.20001, 0.0, vi, FALSO));
    double i, d;
    vi_anchos_viga_en_muro(vi, &i, &d);
    EXPECT_EQ(i, 0.20001);
    int32_t ti, td;
    vi_tipos_apoyo_en_muro(vi, &ti, &td);
    EXPECT_EQ(ti, 2);
    EXPECT_EQ(td, 2);
    EXPECT_TRUE(vi_es_apoyo_muro(vi));
}
