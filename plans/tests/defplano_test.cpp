// Tests of the floor plan definitions file PLANTA.PLT: the default set
// written when the file is missing (the complete plan and the loads plan of
// a test run, byte for byte against the values of the definitions' table;
// six definitions outside test mode); files of older versions read with the
// values their missing lines stand for; write-read-write equal at version
// 14; a file without a loads plan gaining one; damaged files refused with
// the file and line named, the run on the defaults and the file untouched;
// a new blank definition.
#include "defplano.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "prueba_informes.h"
#include "prueba_unidad.h"
#include "tipopl.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

std::string crlf(const std::string &s)
{
    std::string r;
    for (char c : s) {
        if (c == '\n') r += '\r';
        r += c;
    }
    return r;
}

// The complete plan under a code other than 5 in a test run (no beam
// dimensions; hollow-core edges and bars on), then the loads plan.
const std::string COMPLETO =
    "Plano completo\nPILARES\nnormal\ncon_ejes\nfina\ncon_rayado\nfina\ncon_referencia\nnormal\n"
    "VIGAS\nnormal\ncon_int_desc\nmuy_fina\ncon_int_celosia\nmuy_fina\ncon_articulaciones\nnormal\n"
    "sin_dimensiones\ncon_ref_brochales\nnormal\ncon_ref_porticos\nnormal\n"
    "PANYOS\ncon_ejes_uni\ncada_eje_uni\nfina\ncon_ejes_reti\nsolo_ejes_reti\nfina\ncon_graf_losas\nfina\n0\t\n"
    "con_graf_huecos\nfina\nsin_num_y_tram\ncon_canto\npequenyo\ncon_desnivel\ndesnivel\nfina\npequenyo\n"
    "con_punzonamiento\nfina\npequenyo\n"
    "UNIDIRECCIONAL\ncon_momentos\ncon_cortantes\nnormal\nnormal\ncon_long_vig\npequenyo\ncon_lin_maciz\nfina\n"
    "con_barras\ngruesa\nnormal\ncon_barras_diam\nnormal\ncon_barras_ltotal\npequenyo\ncon_barras_lextr\nmuy_pequenyo\n"
    "ARMADURA_LOSAS\ncon_abase_long_inf\ncon_abase_long_sup\ncon_abase_trans_inf\ncon_abase_trans_sup\nnormal\n2\t\n"
    "sin_aref_long_inf\nsin_aref_long_sup\nsin_aref_trans_inf\nsin_aref_trans_sup\n"
    "sin_apredet_long_inf\nsin_apredet_long_sup\nsin_apredet_trans_inf\nsin_apredet_trans_sup\n"
    "OTROS\ncon_vigas_incl\nfina\ncon_vigas_incl_txt\nnormal\ncon_secc_forj\ngruesa\npequenyo\n"
    "sin_cargas\nnormal\nsin_cargas_puntuales\nnormal\nsin_cargas_lineales\ngruesa\nsin_cargas_superficiales\ngruesa\n"
    "sin_cuadro_de_cargas\n"
    "ALVEOPLACAS\ncon_bordes_alveoplaca\nnormal\n1\t; Ver ancho alveoplacas\ncon_referencia\ncon_longitud\nnormal\n"
    "con_longitud_placas_biseladas\nnormal\ncon_barras\nnormal\ncon_linea_arm_iguales\nfina\ncon_distribucion\n"
    "pequenyo\ncon_rotulado_armados\ncon_numero_total_barras\nnormal\npequenyo\npequenyo\nFIN\n";

const std::string CARGAS =
    "Plano de cargas\nPILARES\nmuy_fina\nsin_ejes\nsin_rayado\nsin_referencia\n"
    "VIGAS\nmuy_fina\nsin_int_desc\nsin_int_celosia\nsin_articulaciones\nsin_dimensiones\nsin_ref_brochales\n"
    "sin_ref_porticos\n"
    "PANYOS\ncon_ejes_uni\ncada_eje_uni\nfina\ncon_ejes_reti\nsolo_ejes_reti\nfina\ncon_graf_losas\nfina\n0\t\n"
    "con_graf_huecos\nfina\nsin_num_y_tram\nsin_canto\nsin_desnivel\nsin_punzonamiento\n"
    "UNIDIRECCIONAL\nsin_momentos\nsin_cortantes\nsin_long_vig\nsin_lin_maciz\nsin_barras\n"
    "ARMADURA_LOSAS\nsin_abase_long_inf\nsin_abase_long_sup\nsin_abase_trans_inf\nsin_abase_trans_sup\n"
    "sin_aref_long_inf\nsin_aref_long_sup\nsin_aref_trans_inf\nsin_aref_trans_sup\n"
    "sin_apredet_long_inf\nsin_apredet_long_sup\nsin_apredet_trans_inf\nsin_apredet_trans_sup\n"
    "OTROS\ncon_vigas_incl\nfina\nsin_vigas_incl_txt\nsin_secc_forj\n"
    "con_cargas\nnormal\ncon_cargas_puntuales\ngrande\ncon_cargas_lineales\ngruesa\ncon_cargas_superficiales\ngruesa\n"
    "con_cuadro_de_cargas\n"
    "ALVEOPLACAS\ncon_bordes_alveoplaca\nnormal\n1\t; Ver ancho alveoplacas\ncon_referencia\ncon_longitud\nnormal\n"
    "con_longitud_placas_biseladas\nnormal\ncon_barras\nnormal\ncon_linea_arm_iguales\nfina\ncon_distribucion\n"
    "pequenyo\ncon_rotulado_armados\ncon_numero_total_barras\nnormal\npequenyo\npequenyo\nFIN\n";

// Outside a test run the complete plan has the beams' dimensions, and the
// hollow-core bars follow the joist bars (off in the loads plan).
std::string cambia(std::string t, const std::string &de, const std::string &a)
{
    const size_t i = t.find(de);
    EXPECT_NE(i, std::string::npos) << de;
    if (i != std::string::npos) t.replace(i, de.size(), a);
    return t;
}
const std::string COMPLETO_NORMAL = cambia(COMPLETO, "sin_dimensiones\n", "con_dimensiones\nnormal\n");
const std::string CARGAS_NORMAL = cambia(CARGAS, "con_barras\nnormal\ncon_linea", "sin_barras\nnormal\ncon_linea");

// A reinforcement plan: the base values with the three switches of one
// layer (0 bottom longitudinal, 1 bottom transverse, 2 top longitudinal,
// 3 top transverse).
std::string refuerzo(const std::string &nombre, int capa)
{
    const char *orden[4] = {"long_inf", "long_sup", "trans_inf", "trans_sup"};
    const int enOrden[4] = {0, 2, 1, 3};   // the layer's place in the file's order
    auto cuatro = [&](const std::string &pre) {
        std::string t;
        for (int k = 0; k < 4; k++) t += (enOrden[capa] == k ? "con_" : "sin_") + pre + orden[k] + "\n";
        return t;
    };
    return nombre +
           "\nPILARES\nmuy_fina\nsin_ejes\nsin_rayado\nsin_referencia\n"
           "VIGAS\nmuy_fina\nsin_int_desc\nsin_int_celosia\nsin_articulaciones\nsin_dimensiones\nsin_ref_brochales\n"
           "sin_ref_porticos\n"
           "PANYOS\ncon_ejes_uni\ncada_eje_uni\nmuy_fina\ncon_ejes_reti\nsolo_ejes_reti\nmuy_fina\nsin_graf_losas\n0\t\n"
           "con_graf_huecos\nfina\nsin_num_y_tram\nsin_canto\nsin_desnivel\nsin_punzonamiento\n"
           "UNIDIRECCIONAL\nsin_momentos\nsin_cortantes\nsin_long_vig\nsin_lin_maciz\nsin_barras\n"
           "ARMADURA_LOSAS\n" +
           cuatro("abase_") + "grande\n0\t\n" + cuatro("aref_") + cuatro("apredet_") +
           "gruesa\ncon_aref_diam\nnormal\ncon_aref_long\nnormal\ncon_aref_lin_igual\nfina\ngruesa\n"
           "sin_aref_distribucion\nsin_aref_posicion\nsin_aref_patillas\n"
           "OTROS\nsin_vigas_incl\nsin_secc_forj\nsin_cargas\nnormal\nsin_cargas_puntuales\nnormal\n"
           "sin_cargas_lineales\ngruesa\nsin_cargas_superficiales\ngruesa\nsin_cuadro_de_cargas\n"
           "ALVEOPLACAS\ncon_bordes_alveoplaca\nnormal\n1\t; Ver ancho alveoplacas\ncon_referencia\ncon_longitud\n"
           "normal\ncon_longitud_placas_biseladas\nnormal\nsin_barras\nnormal\ncon_linea_arm_iguales\nfina\n"
           "con_distribucion\npequenyo\ncon_rotulado_armados\ncon_numero_total_barras\nnormal\npequenyo\npequenyo\nFIN\n";
}

const std::string DEFECTO =
    crlf("14;\tVersion\n6;\tNumero de planos definidos\n" + COMPLETO_NORMAL +
         refuerzo("Armado longitudinal inferior", 0) + refuerzo("Armado transversal inferior", 1) +
         refuerzo("Armado longitudinal superior", 2) + refuerzo("Armado transversal superior", 3) + CARGAS_NORMAL);

// A definition of version 5 with every switch off but the old slab-panel
// axes ("con_ejes", "gruesa"): no loads plan in the file.
const std::string VIEJO_5 =
    "5\t; Version\n1\t; Numero\nViejo\nPILARES\nnormal\nsin_ejes\nsin_rayado\nsin_referencia\n"
    "VIGAS\nnormal\nsin_int_desc\nsin_int_celosia\nsin_articulaciones\nsin_dimensiones\nsin_ref_brochales\n"
    "sin_ref_porticos\n"
    "PANYOS\ncon_ejes\ngruesa\nsin_graf_losas\nsin_num_y_tram\nsin_canto\nsin_desnivel\nsin_punzonamiento\n"
    "UNIDIRECCIONAL\nsin_momentos\nsin_long_vig\nsin_lin_maciz\nsin_barras\n"
    "ARMADURA_LOSAS\nsin_abase_long_inf\nsin_abase_long_sup\nsin_abase_trans_inf\nsin_abase_trans_sup\n"
    "sin_aref_long_inf\nsin_aref_long_sup\nsin_aref_trans_inf\nsin_aref_trans_sup\n"
    "OTROS\nsin_vigas_incl\nsin_secc_forj\nFIN\n";

// The catalogue's names of the default definitions.
const std::map<uint32_t, std::string> NOMBRES = {
    {496, "Plano de planta %d"},           {2262, "Plano de cargas"},
    {2328, "Plano completo"},              {2329, "Armado longitudinal inferior"},
    {2330, "Armado transversal inferior"}, {2331, "Armado longitudinal superior"},
    {2332, "Armado transversal superior"}};

class DefinicionesPlanta : public PruebaCatalogo {
protected:
    DefinicionesPlanta() : PruebaCatalogo(2400, NOMBRES) {}
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        norma_ = Internacional.norma;
        Internacional.norma = 1;
    }
    void TearDown() override
    {
        Internacional.norma = norma_;
        PruebaCatalogo::TearDown();
    }
    std::string ruta() const { return unidad.en("usr/VELK/PLANOS/PLANTA.PLT").string(); }
    void pon(const std::string &texto) { UnidadPrueba::escribe(ruta(), texto); }
    std::string fichero() const { return UnidadPrueba::lee(ruta()); }
    BOOL lee(lista_planos_planta_t *l)
    {
        BOOL r = FALSO;
        cajas_ = prueba_informes([&] { r = defplano_lee_planta(l); });
        return r;
    }
    static std::string texto(const lista_planos_planta_t *l)
    {
        char *t = defplano_texto_planta(l);
        std::string s(t);
        cad_libera(t);
        return s;
    }
    // The one definition of a file's text (its version's lines), read over
    // the bytes.
    static defplano_planta_t uno(const std::string &t, lista_planos_planta_t *l)
    {
        tpl_error_t e = {};
        EXPECT_TRUE(defplano_lee_planta_texto(t.data(), t.size(), "PLANTA.PLT", l, &e)) << e.linea << ": " << e.motivo;
        if (l->numero < 1) return defplano_planta_t{};
        return l->plano[0];
    }
    std::vector<std::string> cajas_;
    int32_t norma_ = 0;
};

TEST_F(DefinicionesPlanta, SinFicheroSeEscribeElJuegoPorDefectoYSuPlanoDeCargas)
{
    lista_planos_planta_t l = {};
    ASSERT_TRUE(lee(&l));
    EXPECT_TRUE(cajas_.empty());
    EXPECT_EQ(fichero(), DEFECTO);
    ASSERT_EQ(l.numero, 6);
    EXPECT_STREQ(l.plano[0].nombre, "Plano completo");
    EXPECT_FALSE(defplano_es_plano_cargas(&l.plano[0]));
    EXPECT_TRUE(defplano_es_plano_cargas(&l.plano[5]));
    EXPECT_EQ(texto(&l), DEFECTO);
    defplano_libera_planta(&l);
    EXPECT_EQ(l.numero, 0);
    EXPECT_EQ(l.plano, nullptr);
    // read again from the file: the same, nothing rewritten
    const auto antes = std::filesystem::last_write_time(ruta());
    ASSERT_TRUE(lee(&l));
    EXPECT_EQ(texto(&l), DEFECTO);
    EXPECT_EQ(std::filesystem::last_write_time(ruta()), antes);
    defplano_libera_planta(&l);
    // an empty list removes the file; the next load makes the defaults again
    ASSERT_TRUE(defplano_graba_planta(&l));
    EXPECT_FALSE(std::filesystem::exists(ruta()));
    ASSERT_TRUE(lee(&l));
    EXPECT_EQ(fichero(), DEFECTO);
    defplano_libera_planta(&l);
}

// In a test run the default set is the complete plan alone (no beam
// dimensions, hollow-core edges and bars on), the loads plan after it.
TEST_F(DefinicionesPlanta, EnUnaPruebaElPlanoCompletoYElDeCargas)
{
    lista_planos_planta_t l = {};
    defplano_planta_t cargas = {};
    {
        EntornoPrueba entorno("VELKTEST", "1");
        defplano_lista_defecto(&l);
        defplano_plano_cargas(&cargas, 1);
    }
    ASSERT_EQ(l.numero, 1);
    EXPECT_EQ(texto(&l), crlf("14;\tVersion\n1;\tNumero de planos definidos\n" + COMPLETO));
    cad_libera(l.plano[0].nombre);
    l.plano[0] = cargas;
    EXPECT_EQ(texto(&l), crlf("14;\tVersion\n1;\tNumero de planos definidos\n" + CARGAS));
    defplano_libera_planta(&l);
}

// The four reinforcement plans each switch on one layer's base, reinforcing
// and predefined bars, and nothing of the other layers.
TEST_F(DefinicionesPlanta, LosPlanosDeRefuerzoUnaCapaCadaUno)
{
    lista_planos_planta_t l = {};
    ASSERT_TRUE(lee(&l));
    ASSERT_EQ(l.numero, 6);
    typedef plano_elemento_t defplano_planta_t::*m;
    const m capas[4][3] = {
        {&defplano_planta_t::abase_long_inf, &defplano_planta_t::aref_long_inf, &defplano_planta_t::apredet_long_inf},
        {&defplano_planta_t::abase_trans_inf, &defplano_planta_t::aref_trans_inf,
         &defplano_planta_t::apredet_trans_inf},
        {&defplano_planta_t::abase_long_sup, &defplano_planta_t::aref_long_sup, &defplano_planta_t::apredet_long_sup},
        {&defplano_planta_t::abase_trans_sup, &defplano_planta_t::aref_trans_sup,
         &defplano_planta_t::apredet_trans_sup}};
    for (int k = 0; k < 4; k++) {
        const defplano_planta_t &p = l.plano[1 + k];
        for (int c = 0; c < 4; c++)
            for (int j = 0; j < 3; j++) EXPECT_EQ((p.*capas[c][j]).con, c == k ? 1 : 0) << k << " " << c << " " << j;
        EXPECT_EQ(p.armadura.con, 1) << k;     // the group's thickness and texts apply
        EXPECT_EQ(p.abase_altura.con, 1) << k;
    }
    defplano_libera_planta(&l);
}

// Code 5's complete plan: symbols for the one-way axes, waffle coffers with
// their thickness, the values after the slash; written and read back equal.
TEST_F(DefinicionesPlanta, LaNorma5YLaVueltaCompleta)
{
    lista_planos_planta_t l = {1, static_cast<defplano_planta_t *>(mem_calloc(1, sizeof(defplano_planta_t)))};
    defplano_plano_completo(&l.plano[0], 5);
    const std::string t = texto(&l);
    EXPECT_NE(t.find("PANYOS\r\ncon_ejes_uni\r\nsimbolo_uni\r\nnormal\r\ncon_ejes_reti\r\ncasetones_reti\r\nnormal\r\n"
                     "fina\r\nsin_graf_losas\r\n1\t\r\n"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("PILARES\r\ngruesa\r\n"), std::string::npos);
    EXPECT_NE(t.find("con_referencia\r\nmuy_grande\r\nVIGAS\r\n"), std::string::npos);
    EXPECT_NE(t.find("con_secc_forj\r\nmuy_gruesa\r\npequenyo\r\n"), std::string::npos);
    lista_planos_planta_t r = {};
    const defplano_planta_t p = uno(t, &r);
    EXPECT_EQ(p.cada_eje_uni, 0);
    EXPECT_EQ(p.simbolo_uni, 1);
    EXPECT_EQ(p.casetones_reti, 1);
    EXPECT_EQ(p.ejes_reti.grosor2, 1);
    EXPECT_EQ(p.pa_tipo_graf_losas, GRAF_CIRCULO);
    EXPECT_EQ(texto(&r), t);
    defplano_libera_planta(&r);
    defplano_libera_planta(&l);
}

// Older files: the lines they lack read as the values the table gives.
TEST_F(DefinicionesPlanta, VersionesAntiguas)
{
    // version 5: the old axes go to both kinds of panel
    lista_planos_planta_t l = {};
    defplano_planta_t p = uno(VIEJO_5, &l);
    EXPECT_STREQ(p.nombre, "Viejo");
    EXPECT_EQ(p.ejes_uni.con, 1);
    EXPECT_EQ(p.ejes_reti.con, 1);
    EXPECT_EQ(p.ejes_uni.grosor, 3);
    EXPECT_EQ(p.ejes_reti.grosor, 3);
    EXPECT_EQ(p.cada_eje_uni, 1);
    EXPECT_EQ(p.solo_ejes_reti, 1);
    EXPECT_EQ(p.ejes_reti.grosor2, 1);                     // fina
    EXPECT_EQ(p.graf_huecos.con, 1);
    EXPECT_EQ(p.graf_huecos.grosor, 1);                    // fina
    EXPECT_EQ(p.secc_forj.tamanyo, 1);                     // pequenyo
    EXPECT_EQ(p.cargas_lineales.grosor, 3);                // gruesa
    EXPECT_EQ(p.ot_cargas, 0);
    EXPECT_EQ(p.bordes_alveoplaca.con, 1);                 // the hollow-core defaults: the axes' switch
    EXPECT_EQ(p.alv_distribucion.tamanyo, 1);
    defplano_libera_planta(&l);

    // version 7: the shears follow the moments; the base's place is read
    const std::string v7 =
        "7\n1\nSiete\nPILARES\nnormal\nsin_ejes\nsin_rayado\nsin_referencia\n"
        "VIGAS\nnormal\nsin_int_desc\nsin_int_celosia\nsin_articulaciones\nsin_dimensiones\nsin_ref_brochales\n"
        "sin_ref_porticos\n"
        "PANYOS\nsin_ejes_uni\ncon_ejes_reti\nnormal\nsin_graf_losas\nsin_graf_huecos\nsin_num_y_tram\nsin_canto\n"
        "con_desnivel\ncota\nfina\ngrande\nsin_punzonamiento\n"
        "UNIDIRECCIONAL\ncon_momentos\ngrande\ngruesa\nsin_long_vig\nsin_lin_maciz\nsin_barras\n"
        "ARMADURA_LOSAS\nsin_abase_long_inf\ncon_abase_long_sup\nsin_abase_trans_inf\nsin_abase_trans_sup\n"
        "muy_grande\n1\t\nsin_aref_long_inf\nsin_aref_long_sup\nsin_aref_trans_inf\nsin_aref_trans_sup\n"
        "OTROS\nsin_vigas_incl\ncon_secc_forj\nfina\nmuy_grande\nFIN\n";
    p = uno(v7, &l);
    EXPECT_EQ(p.momentos.con, 1);
    EXPECT_EQ(p.cortantes.con, 1);
    EXPECT_EQ(p.cortantes.tamanyo, 3);
    EXPECT_EQ(p.momentos.grosor, 3);
    EXPECT_EQ(p.solo_ejes_reti, 1);    // before version 9: only axes
    EXPECT_EQ(p.ejes_reti.grosor, 2);
    EXPECT_EQ(p.graf_huecos.con, 0);
    EXPECT_EQ(p.desnivel_o_cota, 0);   // "cota"
    EXPECT_EQ(p.desnivel.tamanyo, 3);
    EXPECT_EQ(p.abase_long_sup.con, 1);
    EXPECT_EQ(p.abase_altura.tamanyo, 4);
    EXPECT_EQ(p.abase_dibujo, ABASE_TABLA);
    EXPECT_EQ(p.pa_tipo_graf_losas, GRAF_ASPA);
    EXPECT_EQ(p.secc_forj.tamanyo, 4);
    defplano_libera_planta(&l);

    // version 10: the predefined reinforcement copies the reinforcing bars
    const std::string v10 =
        "10\n1\nDiez\nPILARES\nnormal\nsin_ejes\nsin_rayado\nsin_referencia\n"
        "VIGAS\nnormal\nsin_int_desc\nsin_int_celosia\nsin_articulaciones\nsin_dimensiones\nsin_ref_brochales\n"
        "sin_ref_porticos\n"
        "PANYOS\nsin_ejes_uni\nsin_ejes_reti\nsin_graf_losas\n1\t\nsin_graf_huecos\nsin_num_y_tram\nsin_canto\n"
        "sin_desnivel\nsin_punzonamiento\n"
        "UNIDIRECCIONAL\nsin_momentos\nsin_cortantes\nsin_long_vig\nsin_lin_maciz\nsin_barras\n"
        "ARMADURA_LOSAS\nsin_abase_long_inf\nsin_abase_long_sup\nsin_abase_trans_inf\nsin_abase_trans_sup\n"
        "con_aref_long_inf\nsin_aref_long_sup\ncon_aref_trans_inf\nsin_aref_trans_sup\n"
        "gruesa\nsin_aref_diam\nsin_aref_long\ncon_aref_lin_igual\nfina\nnormal\ncon_aref_distribucion\npequenyo\n"
        "con_aref_posicion\nfina\ngrande\nsin_aref_patillas\n"
        "OTROS\nsin_vigas_incl\nsin_secc_forj\nFIN\n";
    p = uno(v10, &l);
    EXPECT_EQ(p.apredet_long_inf.con, 1);
    EXPECT_EQ(p.apredet_long_sup.con, 0);
    EXPECT_EQ(p.apredet_trans_inf.con, 1);
    EXPECT_EQ(p.apredet_trans_sup.con, 0);
    EXPECT_EQ(p.armadura.con, 1);
    EXPECT_EQ(p.armadura.grosor, 3);
    EXPECT_EQ(p.aref_lin_igual.grosor2, 2);
    EXPECT_EQ(p.aref_distribucion.tamanyo, 1);
    EXPECT_EQ(p.aref_posicion.tamanyo, 3);
    EXPECT_EQ(p.pa_tipo_graf_losas, GRAF_CIRCULO);
    defplano_libera_planta(&l);

    // version 13: the older hollow-core block, three of its lines ignored
    const std::string v13 =
        "13\n1\nTrece\nPILARES\nnormal\nsin_ejes\nsin_rayado\nsin_referencia\n"
        "VIGAS\nnormal\nsin_int_desc\nsin_int_celosia\nsin_articulaciones\nsin_dimensiones\nsin_ref_brochales\n"
        "sin_ref_porticos\n"
        "PANYOS\nsin_ejes_uni\nsin_ejes_reti\nsin_graf_losas\n0\t\nsin_graf_huecos\nsin_num_y_tram\nsin_canto\n"
        "sin_desnivel\nsin_punzonamiento\n"
        "UNIDIRECCIONAL\nsin_momentos\nsin_cortantes\nsin_long_vig\nsin_lin_maciz\nsin_barras\n"
        "ARMADURA_LOSAS\nsin_abase_long_inf\nsin_abase_long_sup\nsin_abase_trans_inf\nsin_abase_trans_sup\n"
        "sin_aref_long_inf\nsin_aref_long_sup\nsin_aref_trans_inf\nsin_aref_trans_sup\n"
        "sin_apredet_long_inf\nsin_apredet_long_sup\nsin_apredet_trans_inf\nsin_apredet_trans_sup\n"
        "OTROS\nsin_vigas_incl\nsin_secc_forj\ncon_cargas\ngrande\nsin_cargas_puntuales\nnormal\n"
        "con_cargas_lineales\nfina\nsin_cargas_superficiales\ngruesa\ncon_cuadro_de_cargas\n"
        "ALVEOPLACAS\nsin_ancho_placa\nsin_referencia\ncon_longitud\ngrande\nsin_longitud_placas_biseladas\nnormal\n"
        "con_barras\ngruesa\nsin_linea_arm_iguales\nfina\ncon_distribucion\nnormal\nsin_diametro_y_separacion\n"
        "muy_grande\nsin_numero_total_barras\ncon_longitud_extremos\ngrande\ncon_patillas\npequenyo\nFIN\n";
    p = uno(v13, &l);
    EXPECT_EQ(p.ot_cargas, 1);
    EXPECT_TRUE(defplano_es_plano_cargas(&p));
    EXPECT_EQ(p.cargas.tamanyo, 3);
    EXPECT_EQ(p.cargas_lineales.con, 1);
    EXPECT_EQ(p.cargas_lineales.grosor, 1);
    EXPECT_EQ(p.ot_cuadro_de_cargas, 1);
    EXPECT_EQ(p.bordes_alveoplaca.con, 0);          // kept from the defaults: the one-way axes' switch
    EXPECT_EQ(p.alv_ver_ancho_alveoplaca.con, 1);
    EXPECT_EQ(p.alv_referencia.con, 0);
    EXPECT_EQ(p.alv_longitud.con, 1);
    EXPECT_EQ(p.alv_longitud.tamanyo, 3);
    EXPECT_EQ(p.alv_barras.grosor, 3);
    EXPECT_EQ(p.linea_arm_iguales.con, 0);
    EXPECT_EQ(p.rotulado_armados.con, 0);
    EXPECT_EQ(p.rotulado_armados.tamanyo, 4);
    EXPECT_EQ(p.numero_total_barras, 0);
    EXPECT_EQ(p.rotulado_armados.tamanyo2, 3);
    EXPECT_EQ(p.rotulado_armados.tamanyo3, 1);
    // written at 14 and read back the same
    const std::string t = texto(&l);
    EXPECT_EQ(t.rfind("14;\tVersion\r\n1;\tNumero de planos definidos\r\nTrece\r\n", 0), 0u);
    lista_planos_planta_t r = {};
    uno(t, &r);
    EXPECT_EQ(texto(&r), t);
    defplano_libera_planta(&r);
    defplano_libera_planta(&l);
}

// A file of one definition and no loads plan gains one at the end, written
// at once; a thickness word none of the five reads as normal, said once
// with its line.
TEST_F(DefinicionesPlanta, UnFicheroSinPlanoDeCargasLoGana)
{
    std::string viejo = VIEJO_5;
    viejo.replace(viejo.find("PANYOS\ncon_ejes\ngruesa"), 22, "PANYOS\ncon_ejes\ngordisima");
    pon(crlf(viejo));
    lista_planos_planta_t l = {};
    ASSERT_TRUE(lee(&l));
    ASSERT_EQ(cajas_.size(), 1u);
    EXPECT_NE(cajas_[0].find("PLANTA.PLT, l"), std::string::npos) << cajas_[0];
    EXPECT_NE(cajas_[0].find("nea 19:"), std::string::npos) << cajas_[0];
    ASSERT_EQ(l.numero, 2);
    EXPECT_EQ(l.plano[0].ejes_uni.grosor, 2);
    EXPECT_TRUE(defplano_es_plano_cargas(&l.plano[1]));
    EXPECT_STREQ(l.plano[1].nombre, "Plano de cargas");
    EXPECT_EQ(fichero(), texto(&l));
    EXPECT_EQ(fichero().rfind("14;\tVersion\r\n2;\tNumero de planos definidos\r\nViejo\r\n", 0), 0u);
    EXPECT_NE(fichero().find(crlf(CARGAS_NORMAL)), std::string::npos);
    defplano_libera_planta(&l);
    // no temporary left beside it
    int n = 0;
    for (auto &e : std::filesystem::directory_iterator(unidad.en("usr/VELK/PLANOS"))) n += e.is_regular_file();
    EXPECT_EQ(n, 1);
}

// Damaged files, each the smallest that shows it: not read, one box naming
// the file and the line, the run on the default set, the file as it was.
TEST_F(DefinicionesPlanta, UnFicheroDanyadoNoSeLeeNiSeToca)
{
    const std::string bueno = VIEJO_5;
    auto varia = [&](const std::string &de, const std::string &a) {
        std::string t = bueno;
        const size_t i = t.find(de);
        EXPECT_NE(i, std::string::npos) << de;
        if (i != std::string::npos) t.replace(i, de.size(), a);
        return t;
    };
    struct caso {
        const char *que;
        std::string texto;
        int linea;
    } casos[] = {
        {"a newer version", varia("5\t; Version", "15\t; Version"), 1},
        {"no definitions", varia("1\t; Numero", "0\t; Numero"), 2},
        {"a thousand definitions", varia("1\t; Numero", "1000\t; Numero"), 2},
        {"more than the file holds", varia("1\t; Numero", "2\t; Numero"), 2},
        {"a count that is no number", varia("1\t; Numero", "uno"), 2},
        {"a keyword neither word", varia("sin_rayado", "con_rayados"), 7},
        {"a section word missing", varia("VIGAS\n", "VIGA\n"), 9},
        {"the end inside a block", bueno.substr(0, bueno.find("OTROS")), 0},
        {"a graphic style out of range",
         "14;\tVersion\n2;\tNumero de planos definidos\n" +
             std::string(COMPLETO).replace(COMPLETO.find("con_graf_losas\nfina\n0\t"), 22, "con_graf_losas\nfina\n2\t") +
             CARGAS,
         34},
        {"no end word", varia("FIN\n", "FINAL\n"), 42},
        {"empty", "", 1},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.que);
        const std::string t = crlf(c.texto);
        pon(t);
        lista_planos_planta_t l = {};
        EXPECT_FALSE(lee(&l));
        ASSERT_FALSE(cajas_.empty());
        EXPECT_LE(cajas_.size(), 2u);   // a keyword neither word says so first
        EXPECT_NE(cajas_.back().find("PLANTA.PLT, l"), std::string::npos) << cajas_.back();
        if (c.linea > 0) {
            EXPECT_NE(cajas_.back().find("nea " + std::to_string(c.linea) + ":"), std::string::npos)
                << cajas_.back();
        }
        EXPECT_EQ(fichero(), t);
        EXPECT_EQ(texto(&l), DEFECTO);   // the run's defaults
        defplano_libera_planta(&l);
    }
}

// The editor's new blank definition: numbered, every switch off but the
// one-way axes and the level differences, every size normal but the
// sections', the loads' lines thick.
TEST_F(DefinicionesPlanta, UnaDefinicionNueva)
{
    defplano_planta_t p;
    defplano_plano_nuevo(2, &p);
    EXPECT_STREQ(p.nombre, "Plano de planta 3");
    EXPECT_EQ(p.cada_eje_uni, 1);
    EXPECT_EQ(p.desnivel_o_cota, 1);
    EXPECT_EQ(p.ejes.con + p.vigas.con + p.ejes_uni.con + p.barras.con + p.aref_long_inf.con + p.ot_cargas, 0);
    EXPECT_EQ(p.solo_ejes_reti, 0);
    EXPECT_EQ(p.ejes_reti.grosor2, 0);
    EXPECT_EQ(p.pilares.grosor, 2);
    EXPECT_EQ(p.referencia.tamanyo, 2);
    EXPECT_EQ(p.secc_forj.tamanyo, 1);
    EXPECT_EQ(p.cargas_lineales.grosor, 3);
    EXPECT_EQ(p.cargas_superficiales.grosor, 3);
    EXPECT_EQ(p.pa_tipo_graf_losas, 0);
    EXPECT_EQ(p.abase_dibujo, 0);
    EXPECT_EQ(p.alv_distribucion.tamanyo, 1);   // the hollow-core defaults
    lista_planos_planta_t l = {1, static_cast<defplano_planta_t *>(mem_calloc(1, sizeof(defplano_planta_t)))};
    l.plano[0] = p;
    lista_planos_planta_t r = {};
    uno(texto(&l), &r);
    EXPECT_EQ(texto(&r), texto(&l));
    defplano_libera_planta(&r);
    defplano_libera_planta(&l);
}

}  // namespace
