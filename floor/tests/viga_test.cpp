// Tests of the beam record and its section: the beam types against every
// predicate, widths, reversal, copies and states.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "murobra.h"
#include "obramat.h"
#include "prueba_planta.h"
#include "velkstr.h"
#include "vigmuro.h"

// Builds beams from section data and checks what the beam functions answer about type, width,
// reversal, copying, state and reinforcement. A datosSeccionViga is filled first, vi_crea or
// vi_cambia_seccion puts it into a beam, and the vi_ calls read it back from there. Wall sections
// carry an extra block, datos, of which section and beam hold separate copies, so each section is
// released with vsec_libera_datos and each beam with vi_libera. Wrong calls run inside
// prueba_informes, which collects the reports so that their number and the failed condition can be
// compared. Foundation and block width answers also depend on the job in vdefObra.
class Viga : public PruebaPlanta {};

// Every code with what each predicate answers, written out from the type
// list: a change to the table that breaks one shows here.
TEST_F(Viga, CadaCodigoContraLosPredicados)
{
    // The rows keep some rules between columns. A type with ala_inf also has descolgada, and one
    // with descolgada also has canto. A special type has none of these and is not reinforced.
    // BABACO is the exception to watch: it is not special, yet it is not reinforced either.
    struct {
        int tipo;
        bool canto, descolgada, ala_inf, especial, armable;
        int prioridad;
    } casos[] = {
        {VPLANA, false, false, false, false, true, 2},
        {VPLANA_BOVEDILLA, true, false, false, false, true, 2},
        {VCELOSIA, true, false, false, false, true, 2},
        {VPRETENSADA, true, false, false, false, true, 2},
        {VTIPO_6, false, false, false, true, false, 1},
        {VTIPO_7, false, false, false, true, false, 3},
        {VCIMENTACION, true, true, true, false, true, 2},
        {VTIPO_26, false, false, false, true, false, 3},
        {VTIPO_27, false, false, false, true, false, 3},
        {BABACO, false, false, false, false, false, 0},
        {VT_CANTOF, true, true, false, false, true, 2},
        {VT_INV_CANTOF, true, true, true, false, true, 2},
        {VPIL_PANTALLA, false, false, false, true, false, 4},
        {VMURO_OBRA, false, false, false, true, false, 4},   // no wall in the job: not reinforced
        {VCAB_COLABORANTE, true, false, false, false, true, 2},
    };
    int n = 0;
    vi_tabla_tipos(&n);
    EXPECT_EQ(n, 19);   // the fifteen held, three old codes and ERROR_TIPO_VIGA
    for (auto &c : casos) {
        SCOPED_TRACE(vi_info_tipo(c.tipo)->nombre);
        EXPECT_EQ(vi_tipo_con_canto(c.tipo), c.canto);
        EXPECT_EQ(vi_tipo_descolgada(c.tipo), c.descolgada);
        EXPECT_EQ(vi_tipo_ala_inferior(c.tipo), c.ala_inf);
        EXPECT_EQ(vi_tipo_especial(c.tipo), c.especial);
        EXPECT_EQ(ap_prioridad_tipo_viga(c.tipo), c.prioridad);
        datosSeccionViga s = seccion((tipoViga_t)c.tipo, 0.3);
        // A wall beam needs its datos block, which the plain section does not set up. Id 7 matches
        // no wall of the job, hence the false expected for armable in that row.
        if (c.tipo == VMURO_OBRA) vsec_inicia_muro(&s, 7);
        // The width argument is 0.0 because the section already brings its own. The beam copies
        // the wall block too, so the section can release its block before the beam is queried.
        viga_t *vi = vi_crea(0.0, NULL, 0, &s);
        vsec_libera_datos(&s);
        EXPECT_EQ(vi_es_armable(vi), c.armable);
        EXPECT_EQ(vi_tipo(vi), c.tipo);
        vi_libera(vi);
    }
}

TEST_F(Viga, CodigosAntiguosYSinTipoSeInforman)
{
    // The three old codes still count as types with depth, but asking whether they are lowered
    // gives one report and the answer false.
    for (int t : {VT, VT_INV, VT_SEMI_INV}) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(vi_tipo_con_canto(t));
        auto cajas = prueba_informes([&] { EXPECT_FALSE(vi_tipo_descolgada(t)); });
        ASSERT_EQ(cajas.size(), 1u);
        EXPECT_THAT(cajas[0], Informe("tipo != VT && tipo != VT_INV && tipo != VT_SEMI_INV"));
        viga_t *vi = vi_crea(0.3, NULL, 0, NULL);
        // The old code is written straight into the record of a beam created without a section, so
        // that vi_tipo is the call that meets it and reports it.
        vi->secViga.tipoViga = (tipoViga_t)t;
        cajas = prueba_informes([&] { vi_tipo(vi); });
        ASSERT_EQ(cajas.size(), 1u);
        EXPECT_THAT(cajas[0], Informe("vi->secViga.tipoViga != VT && vi->secViga.tipoViga != VT_INV && "
                                      "vi->secViga.tipoViga != VT_SEMI_INV"));
        cajas = prueba_informes([&] { ap_prioridad_tipo_viga(t); });
        EXPECT_EQ(cajas.size(), 1u);   // no priority: an internal error
        vi_libera(vi);
    }
    viga_t *vi = vi_crea(0.3, NULL, 0, NULL);   // ERROR_TIPO_VIGA until a type is set
    auto cajas = prueba_informes([&] { vi_canto(vi); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("vi && vi->secViga.tipoViga != ERROR_TIPO_VIGA"));
    vi_libera(vi);
}

TEST_F(Viga, CreaDesdeSeccionOConAncho)
{
    datosSeccionViga s = seccion(VT_CANTOF, 0.4, 0.6);
    // One flange is enough to tell the web from the total: ancho must stay 0.4, not become 0.5.
    s.alaIzq = 0.1;
    viga_t *vi = vi_crea(0.0, NULL, 0, &s);
    EXPECT_DOUBLE_EQ(vi->secViga.ancho, 0.4);
    EXPECT_DOUBLE_EQ(vi_canto(vi), 0.6);
    EXPECT_EQ(vi_estado(vi), VBIEN);
    EXPECT_EQ(vi->rotuloAuto, 255);
    EXPECT_EQ(vi->coefEmpotramiento[0], 10000);
    EXPECT_EQ(vi->coefEmpotramiento[1], 10000);
    EXPECT_EQ(vi->serieArmado, 0);
    EXPECT_EQ(vi->trozos_viga, nullptr);
    vi_libera(vi);
    // Width and section exclude each other: a nonzero width next to a section is reported. The
    // call still returns a beam after the report, and it has to be freed like any other.
    auto cajas = prueba_informes([&] { vi_libera(vi_crea(0.25, NULL, 0, &s)); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("ancho == 0."));
    vi = vi_crea(0.25, NULL, 0, NULL);
    EXPECT_EQ(vi->secViga.tipoViga, ERROR_TIPO_VIGA);
    EXPECT_DOUBLE_EQ(vi->secViga.ancho, 0.25);
    EXPECT_EQ(vi->secViga.indiceVigaPretensada, USHRT_MAX);
    vi_libera(vi);
}

TEST_F(Viga, AbacoYPantallaPierdenSusDimensiones)
{
    // Both types drop depth, flanges and admissible stress when the beam is created, whatever the
    // section held. They differ in the width: BABACO goes to 0, while VPIL_PANTALLA keeps its 0.4.
    for (tipoViga_t t : {BABACO, VPIL_PANTALLA}) {
        datosSeccionViga s = seccion(t, 0.4, 0.5);
        s.alaDer = 0.2;
        s.tensionAdmisible = 2.0;
        viga_t *vi = vi_crea(0.0, NULL, 0, &s);
        EXPECT_DOUBLE_EQ(vi->secViga.ancho, t == BABACO ? 0.0 : 0.4);
        EXPECT_DOUBLE_EQ(vi->secViga.canto, 0.0);
        EXPECT_DOUBLE_EQ(vi->secViga.alaDer, 0.0);
        EXPECT_DOUBLE_EQ(vi->secViga.tensionAdmisible, 0.0);
        EXPECT_EQ(vi->secViga.tipoViga, t);
        vi_libera(vi);
    }
}

TEST_F(Viga, AnchosDeSeccion)
{
    datosSeccionViga s = seccion(VT_CANTOF, 0.3, 0.5);
    s.alaIzq = 0.1;
    s.alaDer = 0.2;
    viga_t *vi = vi_crea(0.0, NULL, 0, &s);
    // The total is web plus flanges, 0.1 + 0.3 + 0.2 = 0.6. vi_anchos splits it evenly about the
    // axis, 0.3 and 0.3, even though the flanges differ; measuring from the middle of the web
    // would give 0.25 and 0.35.
    EXPECT_DOUBLE_EQ(vi_ancho(vi), 0.6);
    double i, d;
    EXPECT_DOUBLE_EQ(vi_anchos(vi, &i, &d), 0.6);
    EXPECT_DOUBLE_EQ(i, 0.3);
    EXPECT_DOUBLE_EQ(d, 0.3);
    // The value given is the whole width, flanges included, so the web receives 0.6 - 0.1 - 0.2 =
    // 0.3.
    vi_asigna_ancho_total(0.6, vi);
    EXPECT_DOUBLE_EQ(vi->secViga.ancho, 0.3);
    vi_libera(vi);
    // Lowered blocks: the job's block width on each side with a block,
    // whatever the flange field holds.
    const double bov = obra_ancho_bovedilla_rebajada(&vdefObra);
    s = seccion(VPLANA_BOVEDILLA, 0.3, 0.3);
    s.hayAlaIzq = CIERTO;
    s.alaIzq = 0.77;
    vi = vi_crea(0.0, NULL, 0, &s);
    EXPECT_TRUE(vi_tiene_bovedillas(vi));
    EXPECT_DOUBLE_EQ(vi_ancho(vi), 0.3 + bov);
    vi_libera(vi);
    // Without the flag there is no block on the left, and the flange field counts again: 0.3 +
    // 0.77 = 1.07. With the flag set, the same 0.77 was ignored in favour of the job's block
    // width.
    s.hayAlaIzq = FALSO;
    EXPECT_FALSE(vsec_tiene_bovedillas(&s));
    EXPECT_DOUBLE_EQ(vsec_ancho(&s), 0.3 + 0.77);
}

TEST_F(Viga, AnchosDeVigaDeMuro)
{
    // Wall 0.30 wide (0.10 left of its axis); on its right a beam 0.40
    // attached by the default rule.
    datosSeccionViga s;
    vsec_inicia_muro(&s, 3);
    s.ancho = 0.3;
    // The two parts of the wall must add up to its width, 0.1 + 0.2 = 0.3. Sides are measured from
    // the wall's axis, not from the middle of the total: 0.1 on the left and 0.2 + 0.4 = 0.6 on
    // the right.
    s.datos->anchoIzq = 0.1;
    s.datos->anchoDer = 0.2;
    s.datos->tipoApoyoEnMuroIzq = s.datos->tipoApoyoEnMuroDer = MURO_APOYO_2;
    s.datos->anchoVigaDer = 0.4;
    viga_t *vi = vi_crea(0.0, NULL, 0, &s);
    vsec_libera_datos(&s);
    double i, d;
    EXPECT_DOUBLE_EQ(vi_anchos(vi, &i, &d), 0.7);
    EXPECT_DOUBLE_EQ(i, 0.1);
    EXPECT_DOUBLE_EQ(d, 0.6);
    EXPECT_DOUBLE_EQ(vi_ala_izquierda(vi), 0.0);
    EXPECT_DOUBLE_EQ(vi_ala_derecha(vi), 0.4);
    // The total of a wall beam follows from the wall and the beams attached to it, so it cannot be
    // assigned. The call is reported and the width remains 0.7.
    auto cajas = prueba_informes([&] { vi_asigna_ancho_total(0.5, vi); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("vi->secViga.tipoViga != VMURO_OBRA"));
    EXPECT_DOUBLE_EQ(vi_ancho(vi), 0.7);
    vi_libera(vi);
}

// The searches reject a beam as far off with this bound before they work
// out its widths: a bound below a side, the total or the axis' shift plus
// half the width would make them miss a beam that the exact widths reach.
TEST_F(Viga, LaCotaDeAnchosCubreLosAnchosDeCadaMuro)
{
    // The values of muro are the wall id, the support rule on the left and right, the wall's width
    // on each side of the axis, the attached beam's width on each side, and the width difference
    // on each side. In each row the two wall widths add up to ancho, also in the last one: -0.1 +
    // 0.4 = 0.3.
    struct caso {
        const char *nombre;
        double ancho;
        datosMuro muro;
    } casos[] = {
        {"viga pegada a la derecha", 0.3, {1, MURO_APOYO_2, MURO_APOYO_2, 0.1, 0.2, 0.0, 0.4, 0.0, 0.0}},
        {"apoyado, viga mas ancha a la izquierda", 0.3,
         {1, MURO_APOYADO, MURO_APOYO_2, 0.15, 0.15, 0.5, 0.0, 0.1, 0.0}},
        {"apoyado, viga mas ancha a la derecha", 0.3, {1, MURO_APOYADO, MURO_APOYADO, 0.2, 0.1, 0.0, 0.25, 0.05, 0.1}},
        {"apoyado, viga mas estrecha", 0.4, {1, MURO_APOYADO, MURO_APOYADO, 0.3, 0.1, 0.05, 0.0, 0.1, 0.02}},
        {"diferencia sin viga", 0.3, {1, MURO_APOYO_1, MURO_APOYO_1, 0.15, 0.15, 0.0, 0.0, 0.05, 0.02}},
        {"eje fuera del muro", 0.3, {1, MURO_APOYO_2, MURO_APOYO_2, -0.1, 0.4, 0.6, 0.0, 0.0, 0.0}},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        datosSeccionViga s;
        vsec_inicia_muro(&s, 1);
        s.ancho = c.ancho;
        *s.datos = c.muro;
        viga_t *vi = vi_crea(0.0, NULL, 0, &s);
        vsec_libera_datos(&s);
        double i = 0, d = 0, total = 0, cota = 0;
        EXPECT_THAT(prueba_informes([&] {
                        total = vi_anchos(vi, &i, &d);
                        cota = vi_cota_anchos(vi);
                    }),
                    testing::IsEmpty());
        EXPECT_GE(cota, std::fabs(i));
        EXPECT_GE(cota, std::fabs(d));
        EXPECT_GE(cota, std::fabs(total));
        // Half the difference of the sides is how far the middle of the beam lies from its axis.
        // In the first row the sides are 0.1 and 0.6, so the shift is 0.25, half the width is
        // 0.35, and the bound must reach 0.6.
        EXPECT_GE(cota, std::fabs(i - d) / 2 + std::fabs(total) / 2);
        vi_libera(vi);
    }
    // The bound must also hold for a beam without wall data, here with unequal flanges: 0.1 + 0.3
    // + 0.25 = 0.65.
    datosSeccionViga s = seccion(VT_CANTOF, 0.3, 0.5);
    s.alaIzq = 0.1;
    s.alaDer = 0.25;
    viga_t *vi = vi_crea(0.0, NULL, 0, &s);
    EXPECT_GE(vi_cota_anchos(vi), vi_ancho(vi));
    vi_libera(vi);
}

TEST_F(Viga, InvertirCambiaLadosTambienDelMuro)
{
    datosSeccionViga a = seccion(VT_CANTOF, 0.3, 0.5), b;
    a.alaIzq = 0.1;
    a.alaDer = 0.2;
    vsec_inicia(&b);
    // With both flags on, the flanges change sides and the admissible stress is dropped. With both
    // off, as in the next copy, the sides stay and the stress and moduloBalasto come through.
    vsec_copia_con_sentido(CIERTO, CIERTO, &a, &b);
    EXPECT_DOUBLE_EQ(b.alaIzq, 0.2);
    EXPECT_DOUBLE_EQ(b.alaDer, 0.1);
    EXPECT_DOUBLE_EQ(b.tensionAdmisible, 0.0);
    vsec_copia_con_sentido(FALSO, FALSO, &a, &b);
    EXPECT_DOUBLE_EQ(b.alaIzq, 0.1);
    EXPECT_DOUBLE_EQ(b.tensionAdmisible, 20.0);
    EXPECT_DOUBLE_EQ(b.moduloBalasto, 1000.0);

    datosSeccionViga m, n;
    vsec_inicia_muro(&m, 2);
    m.ancho = 0.3;
    *m.datos = datosMuro{2, MURO_APOYADO, MURO_APOYO_4, 0.1, 0.2, 0.3, 0.4, 0.05, 0.0};
    vsec_inicia(&n);
    vsec_copia_con_sentido(CIERTO, CIERTO, &m, &n);
    ASSERT_NE(n.datos, nullptr);
    // The copy must have a block of its own. Sharing the pointer would make the swap change the
    // source as well, and the two releases below would free the same block twice.
    EXPECT_NE(n.datos, m.datos);
    EXPECT_EQ(n.datos->tipoApoyoEnMuroIzq, MURO_APOYO_4);
    EXPECT_EQ(n.datos->tipoApoyoEnMuroDer, MURO_APOYADO);
    EXPECT_DOUBLE_EQ(n.datos->anchoIzq, 0.2);
    EXPECT_DOUBLE_EQ(n.datos->anchoVigaIzq, 0.4);
    EXPECT_DOUBLE_EQ(n.datos->difAnchoIzq, 0.0);
    EXPECT_DOUBLE_EQ(n.datos->difAnchoDer, 0.05);
    EXPECT_DOUBLE_EQ(m.datos->anchoIzq, 0.1);   // the source untouched
    vsec_libera_datos(&m);
    vsec_libera_datos(&n);
    // Prestressed without recalculation: every job value dropped, type 99 is 1.
    datosSeccionViga p = seccion(VPRETENSADA, 0.2, 0.3), q;
    p.cantoTacon = p.descuelgue = 0.1;
    p.tipoVigaPretensada = 99;
    vsec_inicia(&q);
    vsec_copia_con_sentido(FALSO, FALSO, &p, &q);
    // One sum checks four fields at once: width, depth, cantoTacon and descuelgue must all be 0.
    EXPECT_DOUBLE_EQ(q.ancho + q.canto + q.cantoTacon + q.descuelgue, 0.0);
    EXPECT_EQ(q.tipoVigaPretensada, 1);
}

TEST_F(Viga, CopiaConSusArraysYSinAlineacion)
{
    planta();
    apoyo_t *a = apoyo(APO_NADA, 0, 0), *b = apoyo(APO_VIGA, 2, 0), *c = apoyo(APO_NADA, 4, 0);
    viga_t *vi = viga(VT_CANTOF, 0.3, {a, b, c}, 0.5);
    vi->num_puntos_org = 2;
    vi->puntos_org = (punto_t *)mem_calloc(2, sizeof(punto_t));
    vi->puntos_org[1] = punto_t{1, 2};
    vi->num_seg_org = 1;
    vi->segs_org = (segViga_t *)mem_calloc(1, sizeof(segViga_t));
    vi->num_puntos_esp = 4;
    vi->puntos_esp = (punto_t *)mem_calloc(4, sizeof(punto_t));
    vi->rotuloTexto = cad_duplica("V-1");
    vi->aliviga = (void *)0x1;
    vi->estado = VERROR;
    array_t *org = arr_CrearPunteros(), *cop = arr_CrearPunteros();
    apoyo_t *copias[3];
    for (apoyo_t *ap : {a, b, c}) arr_AnyadirPuntero(org, ap);
    for (int k = 0; k < 3; k++) {
        copias[k] = ap_crea_copia(k == 1 ? APO_VIGA : APO_NADA, ((apoyo_t *)arr_GetPuntero(org, k))->punto, NULL);
        arr_AnyadirPuntero(cop, copias[k]);
    }
    // The supports are matched by position: the piece ends that point to element k of org point to
    // element k of cop in the new beam. Both arrays must therefore have the same order.
    viga_t *v2 = vi_copia(vi, cop, org);
    vi->aliviga = NULL;
    EXPECT_EQ(v2->aliviga, nullptr);
    EXPECT_EQ(v2->estado, VERROR);
    EXPECT_NE(v2->puntos_org, vi->puntos_org);
    EXPECT_DOUBLE_EQ(v2->puntos_org[1].y, 2.0);
    EXPECT_NE(v2->segs_org, nullptr);
    EXPECT_NE(v2->puntos_esp, vi->puntos_esp);
    EXPECT_NE(v2->rotuloTexto, vi->rotuloTexto);
    EXPECT_STREQ(v2->rotuloTexto, "V-1");
    ASSERT_EQ(v2->num_trozos_viga, 2);
    EXPECT_EQ(v2->trozos_viga[0]->apOrg, copias[0]);
    EXPECT_EQ(v2->trozos_viga[0]->apExt, copias[1]);
    EXPECT_EQ(v2->trozos_viga[1]->apExt, copias[2]);
    EXPECT_EQ(v2->trozos_viga[1]->viga, v2);
    // The copied beam goes first, because its pieces point to the copied supports. The arrays hold
    // only pointers, so the supports are freed one by one.
    vi_libera(v2);
    for (apoyo_t *ap : copias) ap_libera(ap);
    arr_DestruirSiExiste(org);
    arr_DestruirSiExiste(cop);
    INVARIANTES_PLANTA(pl_);
}

TEST_F(Viga, EstadosYSerie)
{
    datosSeccionViga s = seccion(VT_CANTOF, 0.3, 0.5), otra = seccion(VT_CANTOF, 0.35, 0.5), vieja;
    vsec_inicia(&vieja);
    viga_t *vi = vi_crea(0.0, NULL, 0, &s);
    vi_cambia_seccion(&otra, vi, &vieja);
    EXPECT_EQ(vi_estado(vi), VBIEN);
    EXPECT_DOUBLE_EQ(vieja.ancho, 0.3);
    EXPECT_DOUBLE_EQ(vi->secViga.ancho, 0.35);
    // Changing the section or the width turns VERROR into VTOCADA, whereas the earlier change left
    // a beam in VBIEN as it was. The error state is set again before each change to test the two
    // separately.
    vi_asigna_estado(VERROR, vi);
    vi_cambia_seccion(&s, vi, NULL);
    EXPECT_EQ(vi_estado(vi), VTOCADA);
    vi_asigna_estado(VERROR, vi);
    vi_asigna_ancho_total(0.5, vi);
    EXPECT_EQ(vi_estado(vi), VTOCADA);
    auto cajas = prueba_informes([&] { vi_asigna_estado(7, vi); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_EQ(vi_estado(vi), VTOCADA);
    // No series only on a beam of width 0.
    vi_asigna_serie_armado(255, vi);
    cajas = prueba_informes([&] { EXPECT_FALSE(vi_tiene_serie_armado(vi)); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("vi_ancho(vi) == 0."));
    vi_asigna_ancho_total(0.0, vi);
    vi_quita_sin_serie(vi);
    EXPECT_EQ(vi_serie_armado(vi), 0);
    EXPECT_TRUE(vi_tiene_serie_armado(vi));
    // The new section and the place for the old one may not be the same object, since storing the
    // old section there would overwrite the new one.
    cajas = prueba_informes([&] { vi_cambia_seccion(&s, vi, &s); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("nueva && nueva != ant"));
    vi_libera(vi);
}

TEST_F(Viga, AccesoresDeTipo)
{
    datosSeccionViga s = seccion(VPLANA, 0.3);
    viga_t *vi = vi_crea(0.0, NULL, 0, &s);
    // Each of the three calls asks a flat beam for something its type does not have, and gives
    // exactly one report.
    auto cajas = prueba_informes([&] {
        vi_descuelgue_pretensada(vi);
        vi_asigna_canto(0.5, vi);
        vi_canto_ala(vi);
    });
    ASSERT_EQ(cajas.size(), 3u);
    EXPECT_THAT(cajas[0], Informe("vi->secViga.tipoViga == VPRETENSADA"));
    vi_convierte_plana_en_cantof(vi, 0.6, NULL);
    EXPECT_EQ(vi_tipo(vi), VT_CANTOF);
    EXPECT_DOUBLE_EQ(vi_canto(vi), 0.6);
    // This beam was never laid on supports and has no pieces, so even index 0 is out of range: one
    // report and a null answer.
    cajas = prueba_informes([&] { EXPECT_EQ(vi_trozo_viga(0, vi), nullptr); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("vi->trozos_viga && (i < vi_num_trozos_viga(vi))"));
    vi_libera(vi);
    // A wall beam made flat loses its wall data.
    vsec_inicia_muro(&s, 4);
    vi = vi_crea(0.0, NULL, 0, &s);
    vsec_libera_datos(&s);
    vi_convierte_en_plana(vi);
    EXPECT_EQ(vi_tipo(vi), VPLANA);
    EXPECT_EQ(vi->secViga.datos, nullptr);
    vi_libera(vi);
    cajas = prueba_informes([&] { vsec_inicia_muro(&s, 0); });
    ASSERT_GE(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("id > 0"));
    // The section is still released after the refused id, as the report does not stop
    // vsec_inicia_muro from leaving it in a state that can be freed.
    vsec_libera_datos(&s);
}

TEST_F(Viga, ArmableDeMuroSegunSuCimentacion)
{
    for (int32_t k : {MURO_VIGA_CIMENTACION, MURO_ZAPATA_CORRIDA, MURO_SIN_VINCULACION_EXTERIOR,
                      MURO_CON_VINCULACION_EXTERIOR}) {
        SCOPED_TRACE(k);
        muro_t *m = mur_crea_defecto(0, 1, &vdefObra);
        // The beam refers to its wall by this id, the same 5 given to vsec_inicia_muro below. The
        // wall must be in the job's array before the beam is asked, because its foundation type
        // decides the answers.
        m->id = 5;
        const int32_t defecto = m->tipo_cimentacion;
        m->tipo_cimentacion = k;
        arr_AnyadirPuntero(vdefObra.muros, m);
        datosSeccionViga s;
        vsec_inicia_muro(&s, 5);
        s.ancho = 0.3;
        s.datos->anchoIzq = s.datos->anchoDer = 0.15;
        viga_t *vi = vi_crea(0.0, NULL, 0, &s);
        EXPECT_FALSE(vi_es_armable(vi));   // not resting on its wall
        // The beam has its own copy of the wall block, so a change in the section reaches it only
        // through vi_cambia_seccion.
        s.datos->tipoApoyoEnMuroIzq = s.datos->tipoApoyoEnMuroDer = MURO_APOYO_2;
        vi_cambia_seccion(&s, vi, NULL);
        vsec_libera_datos(&s);
        // Once it rests on its wall, the beam is reinforced for three of the four foundation
        // types. Two of them make it a foundation beam, and only MURO_ZAPATA_CORRIDA also makes it
        // a strip footing beam.
        EXPECT_EQ(vi_es_armable(vi), k != MURO_CON_VINCULACION_EXTERIOR);
        EXPECT_EQ(vi_es_viga_cimentacion(vi, &vdefObra), k == MURO_VIGA_CIMENTACION || k == MURO_ZAPATA_CORRIDA);
        EXPECT_EQ(vi_es_viga_de_zapata_corrida(vi, &vdefObra), k == MURO_ZAPATA_CORRIDA);
        vi_libera(vi);
        m->tipo_cimentacion = defecto;
        // Emptying the job's walls in each round keeps a second wall with id 5 from being there in
        // the next one.
        mur_libera_muros_obra(&vdefObra);
    }
}
