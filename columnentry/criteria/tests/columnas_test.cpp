// Tests of the column criteria boxes and dialogs: the coefficient boxes
// (ranges, padding, cancel) and the non-symmetric percentage dialog.
#include <gtest/gtest.h>

#include <string>

#include "../../../job/tests/cajas_obra.h"
#include "../../jobdata/tests/guion.h"
#include "../../../environment/tests/prueba_pixeles.h"
#include "coefpil.h"
#include "dxcolor.h"
#include "critdisp.h"
#include "dgcrit.h"
#include "dgcritdi.h"
#include "dgraypil.h"
#include "dgsime.h"
#include "utilbmp.h"
#include "obra.h"
#include "velkstr.h"
#include "ep2menu.h"
#include "opccalc.h"
#include "popupitm.h"
#include "prueba_informes.h"
#include "prueba_grupos_obra.h"
#include "prueba_obra.h"
#include "prueba_pilares_obra.h"
#include "velkspy.h"

namespace {

using Columnas = PruebaGuion;

TEST_F(Columnas, Coeficientes)
{
    struct {
        const char *nombre;
        int16_t (*edita)(double *);
        double antes;
        const char *tecleado;   // NULL: accepted untouched
        bool aceptar;
        int16_t resultado;
        double despues;
        const char *inicial;     // the text the box shows at first
    } casos[] = {
        {"empotramiento", edita_coef_empotramiento, 0.8, "0.5", true, 1, 0.5, "0.80"},
        {"empotramiento fuera", edita_coef_empotramiento, 0.8, "1.5", true, 1, 0.8, "0.80"},
        {"empotramiento sin numero", edita_coef_empotramiento, 0.3, "x", true, 1, 0.3, "0.30"},
        {"axil", edita_coef_rigidez_axil, 2.0, "100", true, 1, 100.0, "2.00"},
        {"axil bajo", edita_coef_rigidez_axil, 2.0, "0.5", true, 1, 2.0, "2.00"},
        {"torsion", edita_coef_rigidez_torsion, 0.2, "0.05", true, 1, 0.2, "0.20"},
        {"torsion aceptada", edita_coef_rigidez_torsion, 0.2, "1", true, 1, 1.0, "0.20"},
        // accepted untouched: the value of the text shown
        {"aceptado sin editar", edita_coef_rigidez_torsion, 0.126, NULL, true, 1, 0.13, "0.13"},
        // cancelled: the field as it was, never the rounded text
        {"cancelado", edita_coef_rigidez_torsion, 0.126, "0.5", false, 0, 0.126, "0.13"},
    };
    for (const auto &c : casos) {
        std::string inicial;
        const char *t = c.tecleado;
        const bool aceptar = c.aceptar;
        guion({[&inicial, t, aceptar](qdlog d) {
            qitem it = item_de_tipo(d, _EditText);
            inicial = dlg_GetTextoItem(it);
            if (t != nullptr) teclea(d, it, t);
            dlg_TerminaDlog(aceptar ? 1 : 0);
        }});
        double v = c.antes;
        EXPECT_EQ(c.edita(&v), c.resultado) << c.nombre;
        EXPECT_EQ(v, c.despues) << c.nombre;
        EXPECT_EQ(inicial, c.inicial) << c.nombre;
    }
}

TEST_F(Columnas, PorcentajeNoSimetrico)
{
    struct {
        const char *tecleado;
        double esperado;
        const char *mostrado;
    } casos[] = {{"0", 0, "0"}, {"300", 300, "300"}, {"300.5", 15, "15"}, {"-1", 15, "15"}, {"abc", 15, "15"}};
    for (const auto &c : casos) {
        std::string mostrado, texto;
        guion({[&](qdlog d) {
            qitem it = dlg_GetItem(d, 4);
            teclea(d, it, c.tecleado);
            mostrado = dlg_GetTextoItem(it);
            const char *t = di_TextoDeItem(dlg_GetItem(d, 5));
            texto = t != nullptr ? t : "";
            dlg_TerminaDlog(1);
        }});
        double p = 15;
        EXPECT_EQ(dgsime_porcentaje(&p), 1) << c.tecleado;
        EXPECT_EQ(p, c.esperado) << c.tecleado;
        EXPECT_EQ(mostrado, c.mostrado) << c.tecleado;
        EXPECT_NE(texto.find("sim"), std::string::npos) << texto;
    }
    guion({[](qdlog d) {
        teclea(d, dlg_GetItem(d, 4), "40");
        dlg_TerminaDlog(0);
    }});
    double p = 15;
    EXPECT_EQ(dgsime_porcentaje(&p), 0);
    EXPECT_EQ(p, 15);
}

// The column page: every row against the reference; 4027's lengths drag each
// other, a new longest length asks about the calculation.
class PaginaPilares : public Columnas {
protected:
    void SetUp() override
    {
        Columnas::SetUp();
        obra_crea(&o, CIERTO, FALSO);
        ASSERT_NE(o.datosRes.opcPil, nullptr);
        def = opccalc_opcpil_defecto(1);
        *def = *o.datosRes.opcPil;
    }
    void TearDown() override
    {
        opccalc_libera_opcpil(def);
        obra_libera(&o);
        Columnas::TearDown();
    }
    opcPil_t *def = nullptr;
    obra_t o;
};

TEST_F(PaginaPilares, UnionDeTramos)
{
    opcPil_t *p = o.datosRes.opcPil;
    p->longitud_maxima_unir = 8;
    p->longitud_unir_con_conexion = 4;
    p->dividir_armado_plantas = 0;
    *def = *p;
    // a column of two pieces on the one floor of the job
    prueba_grupo_de_plantas(&o, 1);
    const uint16_t c = prueba_pilar_en_grupos(&o, "P1", 0, 1, 0.0, 0.0);
    tramos_pilar_t *t = &o.pilar[c].planta[0].tramos;
    mem_free(t->tramo);
    t->numTramos = 2;
    t->tramo = (tramo_pilar_t *)mem_calloc(2, sizeof(tramo_pilar_t));
    t->tramo[0] = tramo_pilar_t{0.0, 1.5, TRAMO_PILAR_DISTINTO};
    t->tramo[1] = tramo_pilar_t{1.5, 3.0, TRAMO_PILAR_DISTINTO};
    std::string tras6, tras9;
    // a joining length of 9 raises the longest; a longest of 6 lowers the joining
    guion({fila(1),
           [&](qdlog d) {
               teclea(d, dlg_GetItem(d, 7), "9");
               tras9 = dlg_GetTextoItem(dlg_GetItem(d, 4));
               teclea(d, dlg_GetItem(d, 4), "6");
               tras6 = dlg_GetTextoItem(dlg_GetItem(d, 7));
               teclea(d, dlg_GetItem(d, 4), "13");   // refused
               dlg_MarcaRadioId(d, 12);
               dlg_TerminaDlog(1);
           },
           cancela()});
    EXPECT_EQ(critdisp_pilares(&o, def), 1);
    EXPECT_EQ(tras9, " 9.00");
    EXPECT_EQ(tras6, " 6.00");
    EXPECT_EQ(p->longitud_maxima_unir, 6);
    EXPECT_EQ(p->longitud_unir_con_conexion, 6);
    EXPECT_EQ(p->dividir_armado_plantas, 1);
    EXPECT_EQ(def->longitud_maxima_unir, 6);
    // the new longest length leaves the column one default piece, to be made again
    ASSERT_EQ(o.pilar[c].planta[0].tramos.numTramos, 1);
    EXPECT_EQ(o.pilar[c].planta[0].tramos.tramo[0].tipo_tramo, 0);
    // a calculated job: a new longest length asks first; refused, the dialog stays
    o.calculada = CIERTO;
    o.calcCim = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
    int preguntas = 0;
    guion({fila(1),
           [&](qdlog d) {
               teclea(d, dlg_GetItem(d, 4), "10");
               dlg_SetFuncDlog(d, [](qdlog d2, qevt) -> int16_t {
                   dlg_SetFuncDlog(d2, guion_hecha);
                   dlg_TerminaDlog(0);   // then given up
                   return 1;
               });
               dlg_TerminaDlog(1);
           },
           [&](qdlog) { preguntas++; dlg_TerminaDlog(0); },   // the question, refused
           cancela()});
    EXPECT_EQ(critdisp_pilares(&o, def), 0);
    EXPECT_EQ(preguntas, 1);
    EXPECT_EQ(p->longitud_maxima_unir, 6);
    EXPECT_EQ(o.calculada, CIERTO);
    mem_free(o.calcCim);
    o.calcCim = NULL;
    o.calculada = FALSO;
}

TEST_F(PaginaPilares, FilasDeCajas)
{
    opcPil_t *p = o.datosRes.opcPil;
    p->reducir_anclaje_ultima_planta = 1;
    p->reducir_anclaje_resto_plantas = 0;
    p->cortar_esperas_ultimo_tramo = 0;
    p->rel_max_delta_h_transicion = 0.4;
    p->redondeo_longitud_barras = 0.05;
    p->porcentaje_armado_no_simetrico = 0;
    p->continuidad_numero_caras = 0;
    *def = *p;
    std::vector<std::string> filas;
    guion({[&](qdlog d) {
               for (int k = 0; k < 7; k++) filas.push_back(dlg_GetTextoItem(dlg_GetItem(d, (int16_t)k)));
               fila(2)(d);
           },
           [](qdlog d) {   // anchorage: the second box marked too
               dlg_MarcaItem(item_de_tipo(d, _CajaChequeo, 1), CIERTO);
               dlg_TerminaDlog(1);
           },
           fila(3), marca(true), fila(4),
           [](qdlog d) {
               teclea(d, dlg_GetItem(d, 4), "25");
               dlg_TerminaDlog(1);
           },
           fila(5),
           [](qdlog d) {
               pop_SetSeleccion(d, 8, 1);
               dlg_TerminaDlog(1);
           },
           fila(6), valor("0.05"), fila(7), valor("10"), fila(7), valor("51"), cancela()});
    EXPECT_EQ(critdisp_pilares(&o, def), 1);
    ASSERT_EQ(filas.size(), 7u);
    EXPECT_NE(filas[0].find("Uni"), std::string::npos) << filas[0];
    EXPECT_NE(filas[6].find("Redondeo"), std::string::npos) << filas[6];   // from the floor catalog
    EXPECT_EQ(def->reducir_anclaje_resto_plantas, 1);
    EXPECT_EQ(def->cortar_esperas_ultimo_tramo, 1);
    EXPECT_EQ(def->porcentaje_armado_no_simetrico, 25);
    EXPECT_EQ(def->continuidad_numero_caras, 1);
    EXPECT_EQ(p->continuidad_area, def->continuidad_area);
    EXPECT_DOUBLE_EQ(def->rel_max_delta_h_transicion, 0.05);
    EXPECT_DOUBLE_EQ(p->redondeo_longitud_barras, 0.1);   // 51 refused: 10 stays
    EXPECT_DOUBLE_EQ(def->redondeo_longitud_barras, 0.1);
    // the mode's catalog is current again
    char *actual = msg_nombre_catalogo_actual();
    ASSERT_NE(actual, nullptr);
    EXPECT_NE(std::string(actual).find("ENTPIL2"), std::string::npos) << actual;
    cad_libera(actual);
}

// The hatch: a click makes a button's kind its row's; a kind read out of
// its range is reported and shown as the first.
void clic(qdlog d, int16_t id)
{
    qitem b = dlg_GetItem(d, id);
    mmn_t *m = bmc_ImagenDeItem(b);
    ASSERT_NE(m, nullptr);
    m->func(d, b, nullptr);
}

TEST_F(Columnas, Rayado)
{
    guion({[](qdlog d) {
        clic(d, 5 + 0 * 3 + 1);   // starts: one direction
        clic(d, 5 + 2 * 3 + 2);   // ends: two directions
        dlg_TerminaDlog(1);
    }});
    uint16_t nace = 2, continua = 0, muere = 0;
    EXPECT_EQ(dgraypil_rayado(&nace, &continua, &muere), 1);
    EXPECT_EQ(nace, 1);
    EXPECT_EQ(continua, 0);
    EXPECT_EQ(muere, 2);
    guion({[](qdlog d) {
        clic(d, 5 + 1 * 3 + 2);
        dlg_TerminaDlog(0);
    }});
    EXPECT_EQ(dgraypil_rayado(&nace, &continua, &muere), 0);
    EXPECT_EQ(continua, 0);
    // out of range in the job: reported once, accepted as the first kind
    guion({acepta()});
    nace = 7;
    muere = 9;
    std::vector<std::string> informes = prueba_informes([&] { EXPECT_EQ(dgraypil_rayado(&nace, &continua, &muere), 1); });
    EXPECT_EQ(informes.size(), 1u);
    EXPECT_EQ(nace, 0);
    EXPECT_EQ(muere, 0);
}

// The calculation page of columns: its rows against the reference, the
// wall-design row not available yet.
TEST_F(Columnas, PaginaDeCalculo)
{
    opcPil_t *o = opccalc_opcpil_defecto(1), *d = opccalc_opcpil_defecto(1);
    o->coef_rigidez_axil = d->coef_rigidez_axil = 2.0;
    o->rayado_continua = d->rayado_continua = 0;
    std::vector<std::string> titulos;
    guion({fila(3), valor("4"),
           fila(5), [](qdlog q) {
               dlg_MarcaItem(item_de_tipo(q, _CajaChequeo, 0), FALSO);
               dlg_TerminaDlog(1);
           },
           fila(6), [](qdlog q) { clic(q, 5 + 1 * 3 + 2); dlg_TerminaDlog(1); },
           fila(1), [](qdlog q) { teclea(q, dlg_GetItem(q, 4), "3.5"); dlg_TerminaDlog(1); },
           fila(7), acepta(),   // "not available"
           fila(2), valor("0.5", false), cancela()});
    const double empotramiento = o->coef_empotramiento_ultima_planta;
    EXPECT_EQ(critdisp_pilares_calculo(o, d), 1);
    EXPECT_EQ(d->coef_rigidez_axil, 4.0);
    EXPECT_EQ(d->dimensionar_desde_primer_perfil, 0);
    EXPECT_EQ(d->rayado_continua, 2);
    EXPECT_EQ(d->recubrimiento_geometrico_estribos, 3.5);
    EXPECT_EQ(o->coef_empotramiento_ultima_planta, empotramiento);   // cancelled
    opccalc_libera_opcpil(o);
    opccalc_libera_opcpil(d);
}

// Ties of columns: whole centimetres from entry, ranges, groups shown with
// their boxes, and the seven values compared on acceptance.
TEST_F(Columnas, RefuerzoDeEstribos)
{
    opcPil_t *o = opccalc_opcpil_defecto(1), *d = opccalc_opcpil_defecto(1);
    o->refuerzo_estribos_cabeza = d->refuerzo_estribos_cabeza = 1;
    o->refuerzo_estribos_pie = d->refuerzo_estribos_pie = 0;
    o->separacion_refuerzo_cabeza = d->separacion_refuerzo_cabeza = 0.074;
    std::string sep;
    bool pie_visible = true, cabeza_visible = false, pie_tras_marcar = false;
    guion({[&](qdlog q) {
        sep = dlg_GetTextoItem(dlg_GetItem(q, 11));
        cabeza_visible = dlg_ItemVisible(dlg_GetItem(q, 11));
        pie_visible = dlg_ItemVisible(dlg_GetItem(q, 17));
        teclea(q, dlg_GetItem(q, 11), "4");    // refused
        EXPECT_STREQ(dlg_GetTextoItem(dlg_GetItem(q, 11)), " 7");
        teclea(q, dlg_GetItem(q, 12), "101");  // refused
        qitem pie = dlg_GetItem(q, 4);
        dlg_MarcaItem(pie, CIERTO);
        pie->func(q, pie, nullptr);
        pie_tras_marcar = dlg_ItemVisible(dlg_GetItem(q, 17));
        teclea(q, dlg_GetItem(q, 17), "10");
        teclea(q, dlg_GetItem(q, 18), "25");
        dlg_TerminaDlog(1);
    }});
    const double longitud = o->longitud_refuerzo_cabeza;
    EXPECT_EQ(critdisp_estribos_pilares(o, d), 1);
    EXPECT_EQ(sep, " 7");
    EXPECT_TRUE(cabeza_visible);
    EXPECT_FALSE(pie_visible);
    EXPECT_TRUE(pie_tras_marcar);
    EXPECT_EQ(o->separacion_refuerzo_cabeza, 0.07);   // whole centimetres, though not edited
    EXPECT_EQ(d->separacion_refuerzo_cabeza, 0.07);
    EXPECT_EQ(o->longitud_refuerzo_cabeza, longitud);
    EXPECT_EQ(d->refuerzo_estribos_pie, 1);
    EXPECT_EQ(d->separacion_refuerzo_pie, 0.10);
    EXPECT_EQ(d->longitud_refuerzo_pie, 0.25);
    // cancelled: nothing
    guion({[](qdlog q) {
        teclea(q, dlg_GetItem(q, 11), "9");
        dlg_TerminaDlog(0);
    }});
    EXPECT_EQ(critdisp_estribos_pilares(o, d), 0);
    EXPECT_EQ(o->separacion_refuerzo_cabeza, 0.07);
    opccalc_libera_opcpil(o);
    opccalc_libera_opcpil(d);
}

// The sketch of dialog 4026 follows its three boxes: ties every 4 pixels
// in the head zone (below a slab) with the head box, every 8 without; the
// same in the foot zone (above a slab) with the foot box; ties inside the
// slabs only with the slab box.
TEST_F(Columnas, EsquemaDeEstribos)
{
    struct {
        bool forjado, cabeza, pie;
    } casos[] = {{false, false, false}, {true, false, false}, {false, true, false}, {false, false, true},
                 {true, true, true}};
    opcPil_t *o = opccalc_opcpil_defecto(1), *d = opccalc_opcpil_defecto(1);
    for (const auto &c : casos) {
        o->estribos_en_forjado = c.forjado;
        o->refuerzo_estribos_cabeza = c.cabeza;
        o->refuerzo_estribos_pie = c.pie;
        int cabeza = -1, pie = -1, losa = -1, zona = 0;
        guion({[&](qdlog q) {
            VistaDialogo v(q);
            const rect16_t r = dlg_GetItem(q, 21)->ritem;
            const int H = r.bottom - r.top, W = r.right - r.left, x = r.left + W / 2;
            zona = (int)(0.15 * H);
            auto filas = [&](int y0, int y1) {
                int n = 0;
                for (int y = y0; y < y1; y++) n += v.en(x, y) == pal_Color(7);
                return n;
            };
            const int sup = r.top + (int)(0.18 * H), inf = r.top + (int)(0.82 * H);
            // the head zone starts at the slab's lower face, at its upper one with the slab box
            const int desde = c.forjado ? r.top + (int)(0.10 * H) : sup;
            cabeza = filas(desde + 1, desde + 1 + zona);
            pie = filas(inf - zona, inf);
            losa = filas(r.top + (int)(0.10 * H) + 1, sup);
            dlg_TerminaDlog(0);
        }});
        EXPECT_EQ(critdisp_estribos_pilares(o, d), 0);
        const std::string k = std::to_string(c.forjado) + std::to_string(c.cabeza) + std::to_string(c.pie);
        ASSERT_GT(zona, 16) << k;
        if (c.cabeza) {
            EXPECT_GE(cabeza, zona / 4 - 2) << k;
        } else {
            EXPECT_LE(cabeza, zona / 8 + 1) << k;
        }
        if (c.pie) {
            EXPECT_GE(pie, zona / 4 - 2) << k;
        } else {
            EXPECT_LE(pie, zona / 8 + 1) << k;
        }
        if (c.forjado) {
            EXPECT_GT(losa, 0) << k;
        } else {
            EXPECT_EQ(losa, 0) << k;
        }
    }
    opccalc_libera_opcpil(o);
    opccalc_libera_opcpil(d);
}

// The sketch of dialog 4027: the left column's faces drawn double in colour
// 12 between the floors, the right column's single in colour 9, the beam
// framing into its right face.
TEST_F(Columnas, EsquemaDeUnionDeTramos)
{
    int izq = 0, der = 0, viga = 0, fuera = 0;
    guion({[&](qdlog q) {
        VistaDialogo v(q);
        const rect16_t r = dlg_GetItem(q, 13)->ritem;
        const int W = r.right - r.left, H = r.bottom - r.top;
        auto X = [&](double f) { return r.left + (int)(f * W); };
        auto Y = [&](double f) { return r.top + (int)(f * H); };
        const rect16_t a = {(int16_t)X(0.20), (int16_t)Y(0.3), (int16_t)(X(0.30) + 1), (int16_t)Y(0.7)};
        const rect16_t b = {(int16_t)X(0.70), (int16_t)Y(0.3), (int16_t)(X(0.80) + 1), (int16_t)Y(0.7)};
        const rect16_t e = {(int16_t)(X(0.80) + 2), (int16_t)Y(0.44), (int16_t)r.right, (int16_t)Y(0.56)};
        const rect16_t f = {(int16_t)(X(0.80) + 2), (int16_t)Y(0.25), (int16_t)r.right, (int16_t)Y(0.40)};
        izq = v.cuenta(a, pal_Color(12));
        der = v.cuenta(b, pal_Color(12)) * 1000 + v.cuenta(b, pal_Color(9));
        viga = v.cuenta(e, pal_Color(9));
        fuera = v.cuenta(f, pal_Color(9));
        dlg_TerminaDlog(0);
    }});
    BOOL dividir = 0;
    double maxima = 8, conexion = 4;
    EXPECT_EQ(dgcritdi_union_tramos(nullptr, &dividir, &maxima, &conexion), 0);
    EXPECT_GT(izq, 0);
    EXPECT_GT(der, 0);
    EXPECT_LT(der, 1000) << "no double faces on the right column";
    EXPECT_GT(viga, 0);
    EXPECT_EQ(fuera, 0);
}

}   // namespace
