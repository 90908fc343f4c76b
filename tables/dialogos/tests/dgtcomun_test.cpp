// Tests of the helpers every table dialog shares: the lookups by table
// kind on a job's tables, the letters and foundation flags of the kinds,
// the number texts, the cut of long diameter texts, the small list
// functions and the diameter text and pop-up of a dialog.
#include "dgtcomun.h"

#include "prueba_editores.h"

#include "datmater.h"
#include "menures.h"
#include "popupitm.h"
#include "recurgen.h"
#include "tabgen.h"

namespace {

class Comun : public PruebaEditores {};

TEST_F(Comun, LetrasYCimentacionDeLosTipos)
{
    const struct {
        int16_t tipo;
        char letra;
    } letras[] = {{2, 'I'}, {3, 'S'}, {4, 'S'}, {5, 'S'}, {6, 'I'}, {7, 'H'}, {8, 'V'},
                  {9, 'I'}, {10, 'I'}, {11, 'S'}, {12, 'S'}};
    for (const auto &l : letras) EXPECT_EQ(dgtcomun_letra_tipo_tabla(l.tipo), l.letra) << l.tipo;
    for (int16_t t = 9; t <= 32; t++) EXPECT_EQ(dgtcomun_es_tipo_cimentacion(t) != FALSO, t % 2 == 0) << t;
}

// Every kind names its slot of the job; the diameters of the table's own
// series come back by index, with names, areas and millimetres.
TEST_F(Comun, DiametrosPorTipoDeTabla)
{
    datosRes_t *d = datos();
    const struct {
        int16_t tipo;
        tabla_armado_t *tabla;
    } slots[] = {{0, d->tablaPil}, {2, d->tablaRetiInf}, {3, d->tablaRetiSup}, {4, d->tablaUniSup},
                 {5, d->tablaAbacosSup}, {6, d->tablaAbacosInf}, {7, d->tablaPantH}, {8, d->tablaPantV},
                 {9, d->tablaLosasInf}, {10, d->tablaLosasCimInf}, {11, d->tablaLosasSup},
                 {12, d->tablaLosasCimSup}, {13, d->tablaPunz}, {14, d->tablaPunzCim}};
    for (const auto &s : slots) {
        ASSERT_NE(s.tabla, nullptr) << s.tipo;
        EXPECT_EQ(*dgtcomun_tabla_tipo(d, s.tipo, USHRT_MAX), s.tabla) << s.tipo;
        const serie_diametros_t *serie = dgtcomun_diametros_tabla(d, s.tipo, USHRT_MAX);
        ASSERT_NE(serie, nullptr);
        EXPECT_EQ(serie, &d->serie[tab_serie(s.tabla)]) << s.tipo;
        EXPECT_STREQ(dgtcomun_nombre_diametro(d, s.tipo, 1, USHRT_MAX), serie->diam[1].nombre);
        EXPECT_DOUBLE_EQ(dgtcomun_area_diametro(d, s.tipo, 1, USHRT_MAX), serie->diam[1].area_m2);
        EXPECT_DOUBLE_EQ(dgtcomun_diam_mm_diametro(d, s.tipo, 1, USHRT_MAX), serie->diam[1].diametro_mm);
    }
    // the tie series of the column table, the beam series' tables by kind
    EXPECT_EQ(dgtcomun_diametros_tabla(d, 1, USHRT_MAX), &d->serie[tab_serie_estr(d->tablaPil)]);
    ASSERT_GT(d->VigasNormales.numSeries, 0);
    ASSERT_GT(d->VigasCimentacion.numSeries, 0);
    for (int16_t t = 15; t <= 32; t++) {
        const lista_series_vigas_t &l = t % 2 != 0 ? d->VigasNormales : d->VigasCimentacion;
        EXPECT_EQ(*dgtcomun_tabla_tipo(d, t, 0), l.serie[0].tabla[(t - 15) / 2]) << t;
    }
    EXPECT_EQ(d->VigasNormales.serie[0].tabla[SV_TABLA_ESTRIBOS], *dgtcomun_tabla_tipo(d, 29, 0));
    EXPECT_EQ(d->VigasCimentacion.serie[0].tabla[SV_TABLA_PIEL], *dgtcomun_tabla_tipo(d, 32, 0));
}

TEST_F(Comun, TiposFueraDeRangoSonErroresInternos)
{
    ignora_informes();
    EXPECT_EQ(dgtcomun_tabla_tipo(datos(), 33, USHRT_MAX), nullptr);
    EXPECT_EQ(dgtcomun_tabla_tipo(datos(), 15, 999), nullptr);
    EXPECT_EQ(dgtcomun_es_tipo_cimentacion(8), FALSO);
    EXPECT_STREQ(dgtcomun_nombre_diametro(datos(), 9, 999, USHRT_MAX), "");
}

TEST_F(Comun, TextoDeNumero)
{
    const struct {
        double x;
        const char *texto;
    } casos[] = {{7, " 7"}, {0, " 0"}, {42, "42"}, {99.4, "99"}, {100, "??"}, {-1, "??"}};
    for (const auto &c : casos) {
        char b[4];
        dgtcomun_texto_numero(c.x, b);
        EXPECT_STREQ(b, c.texto) << c.x;
    }
}

// Past 63 characters the text is cut at the last blank or comma among its
// first 61, at the comma before a blank, and ends with "..".
TEST_F(Comun, CorteDeTextosDeDiametros)
{
    const std::string a60(59, 'a');
    const struct {
        std::string texto, esperado;
    } casos[] = {
        {a60 + ", " + std::string(9, 'b'), a60 + ".."},                 // the 61st is the blank after a comma
        {std::string(40, 'c') + " " + std::string(29, 'd'), std::string(40, 'c') + ".."},
        {std::string(50, 'e') + "," + std::string(19, 'f'), std::string(50, 'e') + ".."},
        {std::string(70, 'g'), std::string(60, 'g') + ".."},             // nowhere to cut
        {std::string(63, 'h'), std::string(63, 'h')},                    // short enough
    };
    for (const auto &c : casos) {
        std::string t = c.texto;
        t.resize(t.size() + 3, '\0');
        dgtcomun_corta_texto_diametros(t.data());
        EXPECT_EQ(std::string(t.c_str()), c.esperado) << c.texto;
    }
}

TEST_F(Comun, ListasDeNumeros)
{
    const uint16_t n[] = {7, 3, 9, 3};
    EXPECT_EQ(dgtcomun_indice_en_lista(n, 4, 3), 1);
    EXPECT_EQ(dgtcomun_indice_en_lista(n, 4, 7), 0);
    EXPECT_EQ(dgtcomun_indice_en_lista(n, 4, 5), USHRT_MAX);
    EXPECT_EQ(dgtcomun_indice_en_lista(nullptr, 0, 5), USHRT_MAX);
    uint16_t m[] = {7, 3, 9, 3};
    dgtcomun_ordena_indices(m, 4);
    EXPECT_EQ(std::vector<uint16_t>(m, m + 4), (std::vector<uint16_t>{3, 3, 7, 9}));
    uint16_t num = 0;
    uint16_t *aceros = dgtcomun_aceros_para_pilares(&DatMater, &num);
    ASSERT_GT(num, 0);
    for (uint16_t i = 0; i < num; i++) {
        const serie_diametros_t &s = DatMater.serie[DatMater.acero[aceros[i]].serie];
        bool alguno = false;
        for (uint16_t k = 0; k < s.numDiams; k++) alguno = alguno || s.diam[k].utilizable_en_pilares;
        EXPECT_TRUE(alguno) << aceros[i];
        if (i > 0) {
            EXPECT_LT(aceros[i - 1], aceros[i]);
        }
    }
    mem_free(aceros);
}

// The diameter text (heading, names, " y " before the last) and the
// pop-up with the marker in place of USHRT_MAX.
TEST_F(Comun, TextoYPopUpDeDiametros)
{
    qdlog dlg = res_LeeDialogo("/usr/VELK/Q8W/ENTPIL2", 3004, -2);
    ASSERT_NE(dlg, nullptr);
    const serie_diametros_t *s = dgtcomun_diametros_tabla(datos(), 9, USHRT_MAX);
    ASSERT_NE(s, nullptr);
    const uint16_t ind[] = {1, USHRT_MAX, 3};
    dgtcomun_texto_diametros(dlg, dlg_GetItem(dlg, 16), s, 3, ind, "Diametros: ");
    EXPECT_EQ(std::string(dlg_GetTextoItem(dlg_GetItem(dlg, 16))),
              std::string("Diametros: ") + s->diam[1].nombre + " y " + s->diam[3].nombre);
    dgtcomun_popup_diametros_tipo(dlg, dlg_GetItem(dlg, 15), datos(), 9, 3, ind, msg_texto(TAB_CATALOGO, 611),
                                  USHRT_MAX);
    const menu_t *m = (const menu_t *)dlg_GetDatosItem(dlg_GetItem(dlg, 15));
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->nitems, 3);
    auto texto = [&](int i) {
        std::string t = m->mdef[i].texto;
        while (!t.empty() && t.back() == ' ') t.pop_back();
        return t;
    };
    EXPECT_EQ(texto(0), s->diam[1].nombre);
    EXPECT_EQ(texto(1), msg_texto(TAB_CATALOGO, 611));
    EXPECT_EQ(texto(2), s->diam[3].nombre);
    EXPECT_EQ(pop_GetSeleccion(dlg, 15), 0);
    dlg_LiberaDlog(dlg);
}

}  // namespace
