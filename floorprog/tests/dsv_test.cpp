// Tests of the beam kinds of the beam type dialog: the entry a record opens
// as, fitting a record to an entry, the checks on entry and on acceptance,
// and the default current beam.
#include "dsv.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "prueba_planta.h"
#include "velkmsg.h"

namespace {

// The tests call the section functions directly, with no dialog on screen: NULL stands where a
// dialog would be passed. The message catalogue is selected first because several cases look for
// words inside the boxes shown.
class Dsv : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        msg_selecciona_catalogo("/usr/VELK/BRALDEN/UNIDIR", 1);
        Internacional.sistema_unidades = 1;
    }
    void TearDown() override
    {
        // The tests hand over the address of a local record for editing, so the module must forget
        // it before the next test runs.
        dsv_pon_seccion_en_edicion(NULL, 0, 0);
        PruebaPlanta::TearDown();
    }
};

// Builds a record that passes the soil checks, so that a case shows only the boxes it is about. A
// depth left at 0.0 stands for a record without depth, which for some kinds decides the entry it
// opens as.
datosSeccionViga sec_viga(tipoViga_t tipo, double ancho, double canto = 0.0)
{
    datosSeccionViga s;
    vsec_inicia(&s);
    s.tipoViga = tipo;
    s.ancho = ancho;
    s.canto = canto;
    s.tensionAdmisible = 20.0;
    s.moduloBalasto = 1000.0;
    return s;
}

// An entry's number is its position plus the sizes of the groups before it. Group 0 has four
// positions, so group 1 starts at 4 and its position 6 is entry 10.
TEST_F(Dsv, LasEntradasSeNumeranPorGruposYPosiciones)
{
    EXPECT_EQ(dsv_entrada_de_menu(0, 0), 0);
    EXPECT_EQ(dsv_entrada_de_menu(1, 0), 4);
    EXPECT_EQ(dsv_entrada_de_menu(1, 6), 10);
    EXPECT_EQ(dsv_entrada_de_menu(3, 0), 16);
    EXPECT_EQ(dsv_entrada_de_menu(6, 4), 29);
    // Every entry's group and position lead back to it.
    int16_t e = 0;
    for (int16_t g = 0; g < NUM_SUB_MENUS; g++)
        for (int16_t p = 0; p < m_numBmpDeSubMenu[g]; p++) EXPECT_EQ(dsv_entrada_de_menu(g, p), e++);
    EXPECT_EQ(e, MAX_TIPO_VIGAS);
    // Outside the catalogue: an internal error, then the flat beam.
    for (auto [g, p] : {std::pair<int16_t, int16_t>{6, 5}, {7, 0}, {0, 4}, {-1, 0}, {2, -1}}) {
        int16_t r = -1;
        std::vector<std::string> cajas = prueba_informes([&] { r = dsv_entrada_de_menu(g, p); });
        EXPECT_EQ(r, 0) << g << "." << p;
        EXPECT_EQ(cajas.size(), 1u) << g << "." << p;
    }
}

// A record opened as its entry and fitted to the entry back keeps its values:
// the catalogue's rules and its flags agree.
TEST_F(Dsv, CadaEntradaNormalizadaSeAbreComoEsaEntrada)
{
    for (int16_t g = 0; g < NUM_SUB_MENUS; g++)
        for (int16_t p = 0; p < m_numBmpDeSubMenu[g]; p++) {
            // Each entry starts from the same flat record of 0.4 x 0.6, so whatever the entry
            // needs (kind, flanges, depths) must come from the fitting itself.
            datosSeccionViga s = sec_viga(VPLANA, 0.4, 0.6);
            dsv_normaliza_seccion(NULL, &s, g, p);
            int16_t g2 = -1, p2 = -1;
            dsv_menu_de_seccion(&s, &g2, &p2);
            EXPECT_EQ(dsv_entrada_de_menu(g2, p2), dsv_entrada_de_menu(g, p)) << g << "." << p;
            // The checks on entry must find nothing to correct in a freshly fitted record, or
            // opening the dialog would show boxes for a section it made itself.
            std::vector<std::string> cajas = prueba_informes([&] { dsv_comprueba_seccion(&s, g, p); });
            EXPECT_THAT(cajas, testing::IsEmpty()) << g << "." << p;
        }
}

// The edge cases of the beam kinds: the entry a record opens as, the record
// after fitting it to a chosen entry or after the checks on entry, and the
// answer of the close check with the boxes it shows.
TEST_F(Dsv, CasosLimite)
{
    struct caso_t {
        const char *que;
        datosSeccionViga sec;
        int16_t abre;                     // the entry it opens as
        int16_t elegida;                  // fitted to this entry (-1: the one it opens as, checked on entry)
        int16_t cierre;                   // answer of the close check (-1: not run)
        std::vector<std::string> cajas;   // in order, a text each box holds
        std::function<void(const datosSeccionViga &)> espera;
    };
    // Applies the changes to a copy and returns it, so a record with flanges or other extra fields
    // can be written inside the table.
    auto con = [](datosSeccionViga s, const std::function<void(datosSeccionViga &)> &f) {
        f(s);
        return s;
    };
    const caso_t casos[] = {
        {"plana con ala izquierda", con(sec_viga(VPLANA, 0.3), [](datosSeccionViga &s) { s.hayAlaIzq = CIERTO; }), 1,
         -1, 1, {},
         [](const datosSeccionViga &s) { EXPECT_EQ(s.tipoViga, VPLANA_BOVEDILLA); }},
        {"bovedilla sin alas", sec_viga(VPLANA_BOVEDILLA, 0.3), 0, -1, -1, {},
         [](const datosSeccionViga &s) { EXPECT_EQ(s.tipoViga, VPLANA); }},
        {"cimentacion sin canto", sec_viga(VCIMENTACION, 0.6), 29, -1, 1, {}, nullptr},
        {"cimentacion con canto", sec_viga(VCIMENTACION, 0.6, 0.5), 25, -1, 1, {}, nullptr},
        {"celosia con canto", sec_viga(VCELOSIA, 0.3, 0.4), 15, -1, 1, {}, nullptr},
        {"tipo 6 sin ancho", sec_viga(VTIPO_6, 0.0), 24, -1, 1, {}, nullptr},
        {"descolgada con alas sin canto de ala", con(sec_viga(VT_INV_CANTOF, 0.3, 0.6), [](datosSeccionViga &s) {
             // Just the right flange is present, with its width and no flange depth set; that is
             // enough to open at a flanged entry.
             s.hayAlaDer = CIERTO;
             s.alaDer = 0.2;
         }),
         9, -1, 1, {}, nullptr},
        {"entrada 6 desde 0.4 x 0.7", sec_viga(VPLANA, 0.4, 0.7), 0, 6, 1, {},
         [](const datosSeccionViga &s) {
             // The flat record had no flanges; the fitting adds both, 0.2 wide, and gives them a
             // depth of 0.35, half of the beam's 0.7.
             EXPECT_EQ(s.tipoViga, VT_CANTOF);
             EXPECT_DOUBLE_EQ(s.alaIzq, 0.2);
             EXPECT_DOUBLE_EQ(s.alaDer, 0.2);
             EXPECT_DOUBLE_EQ(s.cantoAla, 0.35);
             EXPECT_TRUE(s.hayAlaIzq && s.hayAlaDer);
         }},
        {"entrada sin ancho deja el ancho a 0", sec_viga(VPLANA, 0.4), 0, 16, -1, {},
         [](const datosSeccionViga &s) {
             // The 0.4 width is dropped because this entry has none of its own, and the
             // prestressed index is set to 1.
             EXPECT_EQ(s.ancho, 0.0);
             EXPECT_EQ(s.indiceVigaPretensada, 1);
         }},
        {"ancho total 2.0", con(sec_viga(VT_CANTOF, 1.4, 0.6), [](datosSeccionViga &s) {
             // The total is 1.4 + 0.3 + 0.3 = 2.0, the limit itself, which is accepted; the next
             // case, 2.01, is refused.
             s.hayAlaIzq = s.hayAlaDer = CIERTO;
             s.alaIzq = s.alaDer = 0.3;
         }),
         8, -1, 1, {}, nullptr},
        {"ancho total 2.01", sec_viga(VPLANA, 2.01), 0, -1, 0, {"2.00 m"}, nullptr},
        {"cimentacion de 2.5", sec_viga(VCIMENTACION, 2.5, 0.6), 25, -1, 1, {}, nullptr},
        {"cimentacion de 2.51", sec_viga(VCIMENTACION, 2.51, 0.6), 25, -1, 0, {"2.50 m"}, nullptr},
        {"ala de cimentacion 0.7 con canto 0.3", con(sec_viga(VCIMENTACION, 0.6, 0.8), [](datosSeccionViga &s) {
             // The flange of 0.7 exceeds twice its depth, 2 x 0.3 = 0.6. That shows a box but does
             // not refuse the section: the answer is still 1. The next case sits exactly on 0.6
             // and shows none.
             s.hayAlaIzq = CIERTO;
             s.alaIzq = 0.7;
             s.cantoAla = 0.3;
         }),
         26, -1, 1, {"doble de su canto"}, nullptr},
        {"ala de cimentacion 0.6 con canto 0.3", con(sec_viga(VCIMENTACION, 0.6, 0.8), [](datosSeccionViga &s) {
             s.hayAlaIzq = CIERTO;
             s.alaIzq = 0.6;
             s.cantoAla = 0.3;
         }),
         26, -1, 1, {}, nullptr},
        {"pretensada sin familias", con(sec_viga(VPRETENSADA, 0.0), [](datosSeccionViga &s) {
             // The record names a family and a type, but the job has no families, so the close is
             // refused whatever the indices say.
             s.indiceVigaPretensada = s.tipoVigaPretensada = 1;
         }),
         16, -1, 0, {"familias"}, nullptr},
        {"sin valores del terreno", con(sec_viga(VPLANA, 0.3), [](datosSeccionViga &s) {
             // Missing soil values are replaced rather than refused: each one brings its box, the
             // modulus first, and becomes 1.0, and the close then answers 1.
             s.tensionAdmisible = s.moduloBalasto = 0.0;
         }),
         0, -1, 1, {"balasto", "tension admisible"},
         [](const datosSeccionViga &s) {
             EXPECT_EQ(s.moduloBalasto, 1.0);
             EXPECT_EQ(s.tensionAdmisible, 1.0);
         }},
        {"descolgada sin canto", sec_viga(VT_CANTOF, 0.3, 0.0), 4, 4, 1, {},
         [](const datosSeccionViga &s) { EXPECT_EQ(s.canto, 0.3); }},
        {"tipo fuera del catalogo", sec_viga((tipoViga_t)12, 0.3), 0, -1, -1, {"ERROR INTERNO"},
         [](const datosSeccionViga &s) { EXPECT_EQ(s.tipoViga, VPLANA); }},
    };
    for (const caso_t &c : casos) {
        datosSeccionViga s = c.sec;
        int16_t g = -1, p = -1;
        // Opening, fitting or checking, and closing run inside one capture, so the expected list
        // holds the boxes of all three steps in the order they appear.
        std::vector<std::string> cajas = prueba_informes([&] {
            dsv_menu_de_seccion(&s, &g, &p);
            if (c.elegida >= 0) {
                // Undoes dsv_entrada_de_menu by passing over whole groups while they end at or
                // before the chosen entry. For entry 6, group 0 is passed and e becomes 4; group 1
                // reaches beyond 6, so g is 1 and p is 6 - 4 = 2.
                int16_t e = 0;
                for (g = 0; g < NUM_SUB_MENUS && e + m_numBmpDeSubMenu[g] <= c.elegida; g++)
                    e = (int16_t)(e + m_numBmpDeSubMenu[g]);
                p = (int16_t)(c.elegida - e);
                dsv_normaliza_seccion(NULL, &s, g, p);
            } else {
                dsv_comprueba_seccion(&s, g, p);
            }
            if (c.cierre >= 0) {
                // The close check takes no record as an argument, so the record and its entry must
                // be put in edition before it is called.
                dsv_pon_seccion_en_edicion(&s, g, p);
                EXPECT_EQ(dsv_validar_al_cerrar(NULL, 1), c.cierre) << c.que;
            }
        });
        int16_t g0 = -1, p0 = -1;
        // The record is opened again from an untouched copy, because the steps above may have
        // changed s and replaced g and p with the chosen entry. The boxes of this second opening
        // are dropped, as the first one already counted them.
        datosSeccionViga original = c.sec;
        prueba_informes([&] { dsv_menu_de_seccion(&original, &g0, &p0); });
        EXPECT_EQ(dsv_entrada_de_menu(g0, p0), c.abre) << c.que;
        // The sizes must agree before the loop indexes c.cajas. A mismatch ends the whole test, so
        // the cases after it are not run.
        ASSERT_EQ(cajas.size(), c.cajas.size()) << c.que;
        for (size_t i = 0; i < cajas.size(); i++) EXPECT_THAT(cajas[i], testing::HasSubstr(c.cajas[i])) << c.que;
        // A case written with nullptr has an empty function, and calling that would throw.
        if (c.espera) c.espera(s);
    }
}

TEST_F(Dsv, LaVigaActualPorDefecto)
{
    datosSeccionViga *v = va_crea_viga_actual();
    EXPECT_EQ(v->tipoViga, VPLANA);
    EXPECT_EQ(v->ancho, 0.25);
    EXPECT_EQ(v->tensionAdmisible, 20.0);
    EXPECT_EQ(v->moduloBalasto, 1000.0);
    EXPECT_EQ(v->indiceVigaPretensada, USHRT_MAX);
    EXPECT_FALSE(v->hayAlaIzq || v->hayAlaDer);
    va_libera_viga_actual(v);
    // A cancelled dialog (result 0) is never checked.
    datosSeccionViga s = sec_viga(VPLANA, 0.0);
    dsv_pon_seccion_en_edicion(&s, 0, 0);
    EXPECT_EQ(dsv_validar_al_cerrar(NULL, 0), 1);
    // The same record with result 1 is refused for its zero width, which shows that the answer 1
    // above came from skipping the check.
    std::vector<std::string> cajas = prueba_informes([&] { EXPECT_EQ(dsv_validar_al_cerrar(NULL, 1), 0); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], testing::HasSubstr("ancho"));
}

}  // namespace
