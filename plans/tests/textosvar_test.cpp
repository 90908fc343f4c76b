// Tests of the title-block texts of a run of plans: the reserved fields of
// each program kind, the title's two lines, the group list of a job of
// groups of one and three floors, the per-drawing texts and keys of the
// drawings a run adds, read back through the fields' expansion as a title
// block's "@<field>" texts are drawn; the user's fields the list cannot
// carry left out.
#include "textosvar.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <cstring>
#include <string>
#include <vector>

#include "../../output/tests/prueba_salidas.h"
#include "descapa.h"
#include "planos.h"
#include "plat_caja.h"
#include "prueba_informes.h"
#include "tipopl.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vfont.h"
#include "vplan_plano.h"

namespace {

// The catalogue's field names and the floor range of a group.
const std::map<uint32_t, std::string> TEXTOS = {{860, "CLAVE"},  {861, "TITULO"}, {862, "TITULO_2"},
                                                {863, "PLANTA"}, {864, "NOMBRE"}, {1631, "Plantas %d a %d"}};

class TextosVariables : public PruebaCatalogo {
protected:
    TextosVariables() : PruebaCatalogo(2000, TEXTOS) {}
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        escribe_fuentes_simples(unidad);   // the expansion measures what it gives
    }
    void TearDown() override
    {
        vplan_libera_textos_variables(&tv);
        if (claves != NULL) mem_free(claves);
        PruebaCatalogo::TearDown();
    }
    // What a title block's "@campo" shows on the drawing of family familia.
    std::string campo(const std::string &nombre, int familia) const
    {
        double l = 0.;
        const char *t = vplan_expande_texto(("@" + nombre).c_str(), (int16_t)familia, 0, &tv, NULL, 0, 0.003, 0.0024,
                                            0, &l);
        return t != NULL ? t : "<nada>";
    }
    std::vector<std::string> cajas() const
    {
        std::vector<std::string> r;
        for (int i = 0; i < plat_caja_num_mostradas(); i++) r.push_back(plat_caja_mostrada(i)->texto);
        return r;
    }

    texto_var_t tv = {};
    int32_t *claves = NULL;
    int32_t numClaves = 0;
    int16_t indP = 0, indG = 0;
};

// Groups of one, three and one floors (floors 1; 2 to 4; 5).
const int16_t GRUPOS[3] = {1, 3, 1};
char *const NOMBRES_GRUPO[3] = {(char *)"Primera", (char *)"Tipo", (char *)"Cubierta"};
char *const NOMBRES_PLANTA[6] = {(char *)"Cimentacion", (char *)"Planta 1", (char *)"Planta 2",
                                 (char *)"Planta 3",    (char *)"Planta 4", (char *)"Cubierta"};

TEST_F(TextosVariables, CamposReservadosPorTipoDePrograma)
{
    struct Caso {
        int32_t prog;
        int32_t campos;
        int16_t planta, grupo;
    };
    const std::vector<Caso> casos = {{PRG_TRABEX, 5, 3, 4},          {PRG_TRABEX_PLANTAS, 5, 3, 4},
                                     {PRG_PLORIX, 3, -1, -1},        {PRG_GRUNDEL, 3, -1, -1},
                                     {PRG_MELDRA, 3, -1, -1},        {PRG_TESTS, 3, -1, -1},
                                     {PRG_BOLTRA, 1, -1, -1},        {PRG_DELVIN, 1, -1, -1},
                                     {PRG_TRABEX_ENVOLVENTES, 1, -1, -1}, {PRG_TRABEX_ETIQUETAS, 1, -1, -1}};
    const char *nombres[5] = {"CLAVE", "TITULO", "TITULO_2", "PLANTA", "NOMBRE"};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.prog);
        char **n = NULL;
        int16_t p = 0, g = 0;
        ASSERT_EQ(imprplan_campos_reservados(&n, c.prog, &p, &g), c.campos);
        EXPECT_EQ(p, c.planta);
        EXPECT_EQ(g, c.grupo);
        for (int i = 0; i < c.campos; i++) EXPECT_STREQ(n[i], nombres[i]);
        imprplan_libera_campos_reservados(c.campos, n);
    }
}

// Kind 3 over the job of three groups: the texts in their places, the group
// list (the foundation, group 1 under its floor's name, group 2 under its
// own with its range, group 3 under floor 5's), the user's field after the
// reserved texts; then a drawing per group, per floor, of floors 2 to 4, of
// floor 3 alone and one without floor, each field read back as a title block
// shows it on that drawing, with its key.
TEST_F(TextosVariables, ElPrincipalConGruposDeUnaYTresPlantas)
{
    campo_cajetin_t campos[1] = {{(char *)"AUTOR", (char *)"M. Ruiz"}};
    tipo_plano_t tipopl = {};
    tipopl.numCampos = 1;
    tipopl.campoCaj = campos;
    ASSERT_TRUE(imprplan_crea_textos_variables(&tv, &tipopl, "EJEMPLO", 3, 5, GRUPOS, "Viviendas", NOMBRES_GRUPO,
                                               NOMBRES_PLANTA, PRG_TRABEX, &indP, &indG));
    EXPECT_EQ(indP, 3);
    EXPECT_EQ(indG, 4);
    // 5 + 2P + 2G + 4 reserved texts (P = 5, G = 3) and the user's one
    ASSERT_EQ(tv.numTextos, 5 + 10 + 6 + 4 + 1);
    const std::vector<std::string> esperados = {
        "EJEMPLO", "Viviendas", "",
        "Cimentacion", "0", "Planta 1", "1", "Tipo", "Plantas 2 a 4", "Cubierta", "5",   // the group list
        "Cimentacion", "0", "Planta 1", "1", "Planta 2", "2", "Planta 3", "3", "Planta 4", "4", "Cubierta", "5",
        "", "", "M. Ruiz"};
    for (size_t i = 0; i < esperados.size(); i++) EXPECT_EQ(tv.texto[i], esperados[i]) << i;
    ASSERT_EQ(tv.numVariables, 6);
    EXPECT_STREQ(tv.indiceTexto[5].nombre, "AUTOR");
    EXPECT_EQ(tv.numTotalFamilias, 0);

    int16_t tablaGrupos[4] = {}, tablaPlantas[5] = {};
    EXPECT_EQ(imprplan_anyade_dibujos_por_grupo(USHRT_MAX, USHRT_MAX, 3, &tv, &claves, &numClaves, indP, indG, FALSO,
                                                NULL, NULL, NULL, NULL),
              4);
    EXPECT_EQ(imprplan_anyade_dibujos_por_planta(DESPIECE_PILARES, 1, 5, 3, 5, GRUPOS, &tv, &claves, &numClaves, indP,
                                                 indG, CIERTO, tablaPlantas),
              5);
    EXPECT_EQ(imprplan_anyade_dibujo_plantas(2, 4, 3, 5, GRUPOS, &tv, &claves, &numClaves, indP, indG, FALSO, NULL), 1);
    EXPECT_EQ(imprplan_anyade_dibujo_plantas(3, 3, 3, 5, GRUPOS, &tv, &claves, &numClaves, indP, indG, CIERTO,
                                             tablaGrupos),
              1);
    EXPECT_EQ(imprplan_anyade_dibujo_sin_planta(&tv, &claves, &numClaves, indP, indG, FALSO, NULL), 1);
    ASSERT_EQ(tv.numTotalFamilias, 12);
    struct Dibujo {
        std::string planta, nombre;
        int32_t clave;
    };
    const std::vector<Dibujo> dibujos = {
        {"0", "Cimentacion", 0}, {"1", "Planta 1", 1}, {"Plantas 2 a 4", "Tipo", 2}, {"5", "Cubierta", 3},
        {"1", "Planta 1", 1},    {"2", "Planta 2", -2}, {"3", "Planta 3", -3},        {"4", "Planta 4", -4},
        {"5", "Cubierta", 3},    {"", "", -6},          {"3", "Planta 3", -3},        {"<nada>", "<nada>", 65535}};
    ASSERT_EQ(numClaves, 12);
    for (size_t d = 0; d < dibujos.size(); d++) {
        SCOPED_TRACE(d);
        if (dibujos[d].clave != 65535) {
            EXPECT_EQ(campo("PLANTA", (int)d + 1), dibujos[d].planta);
            EXPECT_EQ(campo("nombre", (int)d + 1), dibujos[d].nombre);
        } else {   // no text: the title block leaves the field empty
            EXPECT_EQ(tv.indiceTexto[indP].texto_familia[d], -1);
            EXPECT_EQ(tv.indiceTexto[indG].texto_familia[d], -1);
        }
        EXPECT_EQ(claves[d], dibujos[d].clave);
        EXPECT_EQ(campo("TITULO", (int)d + 1), "Viviendas");
        EXPECT_EQ(campo("CLAVE", (int)d + 1), "EJEMPLO");
        EXPECT_EQ(campo("AUTOR", (int)d + 1), "M. Ruiz");
    }
    for (int f = 0; f < 5; f++) EXPECT_EQ(tablaPlantas[f], 1) << f;   // floors 1 to 5 from index 0
    EXPECT_EQ(tablaGrupos[0], 1);
    EXPECT_TRUE(cajas().empty());
}

TEST_F(TextosVariables, ClavesDeLasPlantas)
{
    const std::vector<std::pair<int32_t, int32_t>> casos = {{0, 0}, {1, 1}, {2, -2}, {3, -3}, {4, -4}, {5, 3}, {6, -6}};
    for (const auto &[planta, clave] : casos) EXPECT_EQ(imprplan_clave_planta(planta, 3, 5, GRUPOS), clave) << planta;
}

// The title: whole up to 64 characters; from 65 two lines of 64, cut at 128.
TEST_F(TextosVariables, ElTituloEnDosLineas)
{
    const std::string a(64, 'a'), b(64, 'b');
    const std::vector<std::tuple<std::string, std::string, std::string>> casos = {
        {a, a, ""}, {a + "B", a, "B"}, {a + b + std::string(72, 'c'), a, b}, {"", "", ""}};
    for (const auto &[titulo, uno, dos] : casos) {
        SCOPED_TRACE(titulo.size());
        ASSERT_TRUE(imprplan_crea_textos_variables(&tv, NULL, "K", 0, 0, NULL, titulo.c_str(), NULL, NULL, PRG_PLORIX,
                                                   &indP, &indG));
        ASSERT_EQ(tv.numTextos, 3);
        EXPECT_EQ(campo("TITULO", -1), uno);
        EXPECT_EQ(campo("TITULO_2", -1), dos);
        vplan_libera_textos_variables(&tv);
    }
}

// Kinds of one reserved field: the key only; their drawings change only the
// family count and the keys.  The installations' kind has three.
TEST_F(TextosVariables, TiposDeUnCampo)
{
    for (int32_t prog : {PRG_TRABEX_ENVOLVENTES, PRG_TRABEX_ETIQUETAS}) {
        SCOPED_TRACE(prog);
        ASSERT_TRUE(imprplan_crea_textos_variables(&tv, NULL, "OBRA1", 3, 5, GRUPOS, "Viviendas", NOMBRES_GRUPO,
                                                   NOMBRES_PLANTA, prog, &indP, &indG));
        EXPECT_EQ(indP, -1);
        EXPECT_EQ(indG, -1);
        ASSERT_EQ(tv.numTextos, 1);
        ASSERT_EQ(tv.numVariables, 1);
        EXPECT_EQ(imprplan_anyade_dibujos_por_grupo(0, 3, 3, &tv, &claves, &numClaves, indP, indG, FALSO, NULL, NULL,
                                                    NULL, NULL),
                  4);
        EXPECT_EQ(tv.numTotalFamilias, 4);
        EXPECT_EQ(tv.indiceTexto[0].texto_familia, nullptr);
        EXPECT_EQ(campo("CLAVE", 3), "OBRA1");
        vplan_libera_textos_variables(&tv);
    }
    EXPECT_EQ(numClaves, 8);
}

// A per-group plan with its table: the groups' entries set and the widest
// word of the plan's name (measured here with the table's second size)
// raised into each; a range past the job held within it (said).
TEST_F(TextosVariables, TablaYPalabraMasAnchaPorGrupo)
{
    ASSERT_TRUE(imprplan_crea_textos_variables(&tv, NULL, "K", 3, 5, GRUPOS, "T", NOMBRES_GRUPO, NOMBRES_PLANTA,
                                               PRG_TRABEX, &indP, &indG));
    opcTabla_t *o = tabla_crea_opciones();
    int16_t tabla[4] = {};
    double ancho[4] = {0., 0., 1.0, 0.};
    EXPECT_EQ(imprplan_anyade_dibujos_por_grupo(1, 9, 3, &tv, &claves, &numClaves, indP, indG, CIERTO, tabla,
                                                "Plano estructural", ancho, o),
              3);
    double l = 0.;
    vfont_longitud_texto("estructural", o->alto2, o->ancho2, o->letra, &l);
    ASSERT_GT(l, 0.);
    EXPECT_EQ(tabla[0], 0);
    for (int g = 1; g <= 3; g++) EXPECT_EQ(tabla[g], 1) << g;
    EXPECT_EQ(ancho[0], 0.);
    EXPECT_DOUBLE_EQ(ancho[1], l);
    EXPECT_EQ(ancho[2], 1.0);   // never lowered
    EXPECT_DOUBLE_EQ(ancho[3], l);
    EXPECT_EQ(cajas().size(), 1u);
    tabla_libera_opciones(o);
}

// The user's fields a title block or the list could not carry are left out,
// one box each naming it; the rest keep their places.
TEST_F(TextosVariables, CamposDelUsuarioQueNoCaben)
{
    const std::string largo(TXTV_MAX_TEXTO + 1, 'x'), nombreLargo(TXTV_MAX_NOMBRE + 1, 'N');
    campo_cajetin_t campos[6] = {{(char *)"BUENO", (char *)"uno"},
                                 {(char *)"", (char *)"vacio"},
                                 {(char *)"CON BLANCO", (char *)"b"},
                                 {(char *)nombreLargo.c_str(), (char *)"n"},
                                 {(char *)"LARGO", (char *)largo.c_str()},
                                 {(char *)"OTRO", (char *)"dos"}};
    tipo_plano_t tipopl = {};
    tipopl.numCampos = 6;
    tipopl.campoCaj = campos;
    ASSERT_TRUE(imprplan_crea_textos_variables(&tv, &tipopl, "K", 0, 0, NULL, "", NULL, NULL, PRG_BOLTRA, &indP, &indG));
    ASSERT_EQ(tv.numVariables, 3);
    EXPECT_EQ(campo("BUENO", -1), "uno");
    EXPECT_EQ(campo("OTRO", -1), "dos");
    const auto c = cajas();
    ASSERT_EQ(c.size(), 4u);
    EXPECT_NE(c[1].find("CON BLANCO"), std::string::npos) << c[1];
    EXPECT_NE(c[3].find("LARGO"), std::string::npos) << c[3];
}

// Groups whose floors do not add up to the job's: refused with a box, nothing built.
TEST_F(TextosVariables, GruposQueNoSumanLasPlantas)
{
    EXPECT_FALSE(imprplan_crea_textos_variables(&tv, NULL, "K", 3, 6, GRUPOS, "T", NOMBRES_GRUPO, NOMBRES_PLANTA,
                                                PRG_TRABEX, &indP, &indG));
    EXPECT_EQ(tv.numTextos, 0);
    EXPECT_EQ(tv.texto, nullptr);
    EXPECT_EQ(tv.indiceTexto, nullptr);
    EXPECT_FALSE(cajas().empty());
}

}   // namespace
