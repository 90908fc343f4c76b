// Editing combination group files in place: the bytes each operation
// leaves (written independently by prueba_grupos_cmb.h), the size check,
// the coefficients' range and copies into sets of other counts.  Every
// edited file is opened again for update, which refuses one whose counts
// disagree with its length.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "combinac.h"
#include "mcaedit.h"
#include "prueba_dialogos_sismo.h"
#include "prueba_grupos_cmb.h"

namespace {

const uint16_t HORM = 1u << 1;

class EdicionGrupos : public PruebaDialogosSismo {
protected:
    void SetUp() override
    {
        PruebaDialogosSismo::SetUp();
        char sistema[VELK_MAX_PATH];
        vdir_ruta_sistema(MCA_CARPETA, sistema, sizeof sistema);
        std::filesystem::remove_all(sistema);
        f_ = mca_Crea();
    }
    void TearDown() override
    {
        mca_Libera(f_);
        cmb_Cierra();
        PruebaDialogosSismo::TearDown();
    }
    // Opens the file of stem for update after writing it.
    void abre(const char *stem, const std::string &bytes)
    {
        escribe_cmb(stem, bytes);
        signed char clave[MCA_TAMTIPOSHP];
        ASSERT_TRUE(mca_ClaveDeNombre(stem, clave));
        ASSERT_NE(mca_LeeFichero(f_, clave), nullptr);
    }
    // Closes the file and answers its bytes; it must open cleanly again.
    std::string cierra(const char *stem)
    {
        EXPECT_TRUE(mca_Reset(f_));
        const std::string b = lee_cmb(stem);
        signed char clave[MCA_TAMTIPOSHP];
        mca_ClaveDeNombre(stem, clave);
        fichGrups *otro = mca_Crea();
        EXPECT_NE(mca_LeeFichero(otro, clave), nullptr) << stem;
        mca_Libera(otro);
        return b;
    }
    fichGrups *f_ = nullptr;
};

const Comb C1 = {"C1", {{1000, 1000}, {1500, 0}}};
const Comb C2 = {"C2", {{1350, 1000}, {1500, 1500}}};
const Comb C3 = {"C3", {{800, 800}, {0, 0}}};
const Comb D1 = {"D1", {{-500, 500}, {2000, 2000}}};
const Comb VACIA = {"XXXXXX", {{0, 0}, {0, 0}}};

const std::vector<Grupo> TRES = {{"Alfa", {HORM}, {C1}}, {"Beta", {0, HORM}, {C2, C3}}, {"Gamma", {HORM}, {D1}}};

}  // namespace

TEST_F(EdicionGrupos, CadaOperacionDejaLosBytesEsperados)
{
    const std::string nombre45(45, 'n'), nombre35(35, 'm');
    struct Caso {
        const char *que;
        std::function<void(fichGrups *)> operacion;
        std::vector<Grupo> esperado;
    } casos[] = {
        {"nuevo grupo", [](fichGrups *f) { mca_NuevoGrupo(f, "XXXXXX"); },
         {TRES[0], TRES[1], TRES[2], {"XXXXXX", {0}, {}}}},
        {"grupo duplicado que no es el ultimo", [](fichGrups *f) { mca_DuplicaGrupo(f, 1); },
         {TRES[0], TRES[1], TRES[2], {"Beta", {0, HORM}, {C2, C3}}}},
        {"grupo del medio borrado", [](fichGrups *f) { mca_BorraGrupo(f, 1); }, {TRES[0], TRES[2]}},
        {"primer grupo borrado", [](fichGrups *f) { mca_BorraGrupo(f, 0); }, {TRES[1], TRES[2]}},
        {"combinacion nueva en el primer grupo", [](fichGrups *f) { EXPECT_EQ(mca_NuevaComb(f, 0, "XXXXXX", CIERTO), MCA_BIEN); },
         {{"Alfa", {HORM}, {C1, VACIA}}, TRES[1], TRES[2]}},
        {"combinacion duplicada", [](fichGrups *f) { EXPECT_EQ(mca_DuplicaComb(f, 1, 0, CIERTO), MCA_BIEN); },
         {TRES[0], {"Beta", {0, HORM}, {C2, C3, C2}}, TRES[2]}},
        {"combinacion borrada", [](fichGrups *f) { mca_BorraComb(f, 1, 0); },
         {TRES[0], {"Beta", {0, HORM}, {C3}}, TRES[2]}},
        {"nombre de grupo cortado a 39", [&](fichGrups *f) { mca_RenombraGrupo(f, 2, nombre45.c_str()); },
         {TRES[0], TRES[1], {"nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn", {HORM}, {D1}}}},
        {"nombre de combinacion cortado a 29", [&](fichGrups *f) { mca_RenombraComb(f, 1, 1, nombre35.c_str()); },
         {TRES[0], {"Beta", {0, HORM}, {C2, {"mmmmmmmmmmmmmmmmmmmmmmmmmmmmm", {{800, 800}, {0, 0}}}}}, TRES[2]}},
        {"usos marcados con la norma 3",
         [](fichGrups *f) {
             mca_MarcaUso(f, 0, 3, 0, 0, 1, CIERTO);    // concrete use: entry 3
             mca_MarcaUso(f, 0, 0, 3, 0, 7, CIERTO);    // rolled steel: entry 3
             mca_MarcaUso(f, 0, 0, 0, 3, 8, CIERTO);    // cold-formed: entry 3
             mca_MarcaUso(f, 0, 0, 0, 0, 1, FALSO);     // entry 0 cleared
         },
         {{"Alfa", {0, 0, 0, HORM | (1u << 7) | (1u << 8)}, {C1}}, TRES[1], TRES[2]}},
        {"coeficientes",
         [](fichGrups *f) {
             const double a = 32.767, b = 0.0625, c = -0.0625, fuera = 32.768;
             EXPECT_EQ(mca_SetCoef(f, 2, 0, 0, &a, &b, CIERTO), MCA_BIEN);
             EXPECT_EQ(mca_SetCoef(f, 2, 0, 1, nullptr, &c, CIERTO), MCA_BIEN);
             // Out of the stored range: refused, the pair as it was.
             EXPECT_EQ(mca_SetCoef(f, 2, 0, 1, &fuera, nullptr, CIERTO), MCA_COEF_FUERA);
             EXPECT_EQ(mca_SetCoef(f, 2, 0, 0, &b, &fuera, CIERTO), MCA_COEF_FUERA);
         },
         {TRES[0], TRES[1], {"Gamma", {HORM}, {{"D1", {{32767, 63}, {2000, -63}}}}}}},
    };
    for (const Caso &c : casos) {
        abre("11000000", fichero_grupos(7, TRES));
        c.operacion(f_);
        EXPECT_EQ(cierra("11000000"), fichero_grupos(7, c.esperado)) << c.que;
    }
}

TEST_F(EdicionGrupos, ElUltimoGrupoBorradoDejaSeisBytesYLasConsultasLeenElFichero)
{
    abre("11000000", fichero_grupos(7, {TRES[1]}));
    EXPECT_EQ(mca_NumGrupos(f_), 1);
    EXPECT_EQ(mca_NumCombs(f_, 0), 2);
    char nombre[40];
    mca_NombreComb(f_, 0, 1, nombre);
    EXPECT_STREQ(nombre, "C3");
    double p = 0, s = 0;
    mca_GetCoef(f_, 0, 0, 0, &p, &s);
    EXPECT_DOUBLE_EQ(p, 1.35);
    EXPECT_DOUBLE_EQ(s, 1.0);
    int32_t marcado = 0;
    mca_UsoMarcado(f_, 0, 1, 0, 0, 1, &marcado);
    EXPECT_EQ(marcado, 1);
    EXPECT_TRUE(mca_GrupoConUso(f_, 0, 1, 0, 0));
    EXPECT_FALSE(mca_GrupoConUso(f_, 0, 0, 0, 0));
    mca_BorraGrupo(f_, 0);
    EXPECT_EQ(cierra("11000000"), fichero_grupos(7, {}));
    EXPECT_EQ(lee_cmb("11000000").size(), 6u);
}

TEST_F(EdicionGrupos, UnGrupoNoPasaDe65535CombinacionesSimples)
{
    // 16 hypotheses of type 0: 15 with two values give 32768 simple ones.
    Comb quince = {"Q", {}};
    for (int h = 0; h < 16; h++) quince.pares.push_back({h < 15 ? 1000 : 0, 0});
    const std::string inicial = fichero_grupos(7, {{"G", {HORM}, {quince}}});
    abre("G0000000", inicial);
    // A second such combination makes 65536: refused with the message.
    EXPECT_EQ(mca_DuplicaComb(f_, 0, 0, CIERTO), MCA_DEMASIADAS);
    ASSERT_EQ(cajas_mostradas.size(), 1u);
    EXPECT_NE(cajas_mostradas[0].find("65535 combinaciones simples:\nLa combinaci"), std::string::npos)
        << cajas_mostradas[0];
    // A combination of one simple more fits.
    EXPECT_EQ(mca_NuevaComb(f_, 0, "Una", CIERTO), MCA_BIEN);
    // The 16th hypothesis differing too: 65536 alone, refused.
    const double uno = 1.0;
    EXPECT_EQ(mca_SetCoef(f_, 0, 0, 15, &uno, nullptr, CIERTO), MCA_DEMASIADAS);
    EXPECT_EQ(cajas_mostradas.size(), 2u);
    Comb una = {"Una", {}};
    for (int h = 0; h < 16; h++) una.pares.push_back({0, 0});
    EXPECT_EQ(cierra("G0000000"), fichero_grupos(7, {{"G", {HORM}, {quince, una}}}));
    // Counts that would wrap a 32-bit width stand for too many.
    mca_comb_t *c = mca_CreaComb(40);
    for (int h = 0; h < 40; h++) c->coefs[2 * h] = 1000;
    EXPECT_GT(mca_NumSimples(c), (int64_t)MCA_MAX_SIMPLES);
    for (int h = 8; h < 40; h++) c->coefs[2 * h] = 0;
    EXPECT_EQ(mca_NumSimples(c), 256);
    mca_LiberaComb(c);
}

TEST_F(EdicionGrupos, LasCopiasAOtroConjuntoConviertenCadaTipo)
{
    // Set 1 2 0 ..: one hypothesis of type 0, two of type 1.
    const Comb a = {"A", {{1000, 1000}, {1500, 0}, {1500, 1500}}};
    const Comb b = {"B", {{1350, 1350}, {0, 1500}, {700, 0}}};
    const std::vector<Grupo> origen = {{"Uno", {HORM}, {a}}, {"Dos", {0, HORM}, {b}}, {"Tres", {HORM}, {a, b}}};
    struct Caso {
        const char *stem;
        Comb a, b;
    } casos[] = {
        {"13000000", {"A", {{1000, 1000}, {1500, 0}, {1500, 1500}, {0, 0}}},
         {"B", {{1350, 1350}, {0, 1500}, {700, 0}, {0, 0}}}},
        {"11000000", {"A", {{1000, 1000}, {1500, 0}}}, {"B", {{1350, 1350}, {0, 1500}}}},
        {"12100000", {"A", {{1000, 1000}, {1500, 0}, {1500, 1500}, {0, 0}}},
         {"B", {{1350, 1350}, {0, 1500}, {700, 0}, {0, 0}}}},
    };
    const BOOL seleccion[3] = {CIERTO, FALSO, CIERTO};
    for (const Caso &c : casos) {
        abre("12000000", fichero_grupos(7, origen));
        signed char clave[MCA_TAMTIPOSHP];
        mca_ClaveDeNombre(c.stem, clave);
        EXPECT_TRUE(mca_CopiaAClave(clave, f_, seleccion));
        EXPECT_EQ(lee_cmb(c.stem), fichero_grupos(7, {{"Uno", {HORM}, {c.a}}, {"Tres", {HORM}, {c.a, c.b}}})) << c.stem;
        EXPECT_EQ(cierra("12000000"), fichero_grupos(7, origen));
    }
    // Appended to a set that has groups already (and an older layout of 4
    // code slots, widened on the way); every group when no selection.
    const Comb x = {"X", {{1, 2}, {3, 4}}};
    escribe_cmb("11000000", fichero_grupos(4, {{"Previo", {HORM, 0, 0, HORM}, {x}}}));
    abre("12000000", fichero_grupos(7, origen));
    signed char clave[MCA_TAMTIPOSHP];
    mca_ClaveDeNombre("11000000", clave);
    EXPECT_TRUE(mca_AnyadeAClave(clave, f_, nullptr));
    const Comb a2 = {"A", {{1000, 1000}, {1500, 0}}}, b2 = {"B", {{1350, 1350}, {0, 1500}}};
    EXPECT_EQ(lee_cmb("11000000"), fichero_grupos(7, {{"Previo", {HORM, 0, 0, HORM}, {x}}, {"Uno", {HORM}, {a2}},
                                                  {"Dos", {0, HORM}, {b2}}, {"Tres", {HORM}, {a2, b2}}}));
    mca_Reset(f_);
    // The combination module reads the appended set.
    signed char usos[MCA_TAMTIPOSUSO] = {0};
    usos[1] = 1;
    cmb_Abre(NULL, NULL, usos, 0, 0, 0);
    const int16_t tipos[5] = {1, 1, 0, 0, 0};
    uint16_t grupos[MCA_TAMTIPOSUSO] = {0};
    grupos[1] = 3;
    EXPECT_EQ(cmb_Lee(tipos, grupos), 4);   // "Tres": A twice (one differing), B twice
    double v = 0;
    cmb_GetCoef(1, 2, 4, &v);
    EXPECT_DOUBLE_EQ(v, 1.5);
    // A set without file cannot be appended to.
    mca_ClaveDeNombre("90000000", clave);
    abre("12000000", fichero_grupos(7, origen));
    EXPECT_FALSE(mca_AnyadeAClave(clave, f_, nullptr));
}

TEST_F(EdicionGrupos, LosBloquesMayoresQueUnTrozoSeMuevenEnterosEnAmbosSentidos)
{
    // 700 combinations of 24 hypotheses: about 88 KB to move, more than one
    // chunk forward and backward.
    std::vector<Comb> muchas;
    std::vector<std::string> nombres(700);
    for (int c = 0; c < 700; c++) {
        nombres[c] = "K" + std::to_string(c);
        Comb k = {nombres[c].c_str(), {}};
        for (int h = 0; h < 24; h++) k.pares.push_back({(int16_t)(c + h), (int16_t)(c - h)});
        muchas.push_back(k);
    }
    const Comb ultima = {"Z", std::vector<std::pair<int16_t, int16_t>>(24, {7, 7})};
    const std::vector<Grupo> inicial = {{"Grande", {HORM}, muchas}, {"Chico", {HORM}, {ultima}}};
    abre("88440000", fichero_grupos(7, inicial));
    mca_NuevoGrupo(f_, "Nuevo");
    mca_DuplicaGrupo(f_, 1);
    mca_BorraGrupo(f_, 0);
    EXPECT_EQ(cierra("88440000"),
              fichero_grupos(7, {{"Chico", {HORM}, {ultima}}, {"Nuevo", {0}, {}}, {"Chico", {HORM}, {ultima}}}));
    abre("88440000", fichero_grupos(7, inicial));
    mca_DuplicaGrupo(f_, 0);
    EXPECT_EQ(cierra("88440000"), fichero_grupos(7, {inicial[0], inicial[1], inicial[0]}));
}
