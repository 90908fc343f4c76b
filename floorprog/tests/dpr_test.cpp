// Tests of the prestressed beam families on their working copy: the close
// check, the cells and their limits, the buttons down to an empty set, the
// copy kept apart from the job's set, and damaged sets taken as empty.
#include "dpr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "cajas_dialogo.h"
#include "convers.h"
#include "datmater.h"
#include "prueba_informes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planta.h"
#include "textuni.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

// Each test starts with an empty job set, obra_, and a material table holding a single concrete,
// so the limits that depend on the concrete are known numbers. The table is the global DatMater,
// borrowed for the test and handed back in TearDown.
class Familias : public PruebaPlanta {
protected:
    pantalla_planta_t pantalla_;
    hormigon_t horm_{};
    hormigon_t *hormigones_ = nullptr;
    uint16_t numHorms_ = 0;
    pretensadas_t obra_{};
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        Internacional.sistema_unidades = 1;
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
        conv_carga_textos();
        // One concrete of 250 kp/cm2.
        hormigones_ = DatMater.hormigon;
        numHorms_ = DatMater.numHorms;
        // The name is a string literal, so nothing may write to it or free it while DatMater
        // points at horm_.
        horm_.nombre = const_cast<char *>("HA-25");
        horm_.fck = 250.0;
        DatMater.hormigon = &horm_;
        DatMater.numHorms = 1;
    }
    void TearDown() override
    {
        // The working copy is closed before the job's set is released, and DatMater gets its own
        // array back before the base class cleans up, because horm_ dies with the fixture.
        dpr_termina();
        dpr_libera_familias(&obra_);
        DatMater.hormigon = hormigones_;
        DatMater.numHorms = numHorms_;
        conv_libera_textos();
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        msg_selecciona_catalogo(NULL, -1);
        PruebaPlanta::TearDown();
    }
    static std::string familia(int16_t lin, int16_t col)
    {
        char b[64];
        dpr_celda_familia(lin, col, b, sizeof b);
        return b;
    }
    static std::string tipo(int16_t lin, int16_t col)
    {
        char b[64];
        dpr_celda_tipo(lin, col, b, sizeof b);
        return b;
    }
};

// The close check answers 0 with one box for a set without families, and again while a family has
// no type. Button 13 adds a family and 16 a type, so T-18 passes and the box names T-22 until that
// family gets a type too.
TEST_F(Familias, AceptarPideFamiliasYTiposEnCadaFamilia)
{
    dpr_prepara(&obra_);
    EXPECT_EQ(dpr_comprueba(), 0);
    ASSERT_EQ(cajas_mostradas.size(), 1u);
    dpr_boton(13);
    dpr_cambia_celda_familia(0, 0, "T-18");
    dpr_boton(16);
    dpr_boton(13);
    dpr_cambia_celda_familia(1, 0, "T-22");
    cajas_mostradas.clear();
    cajas_ultima = nullptr;
    EXPECT_EQ(dpr_comprueba(), 0);   // T-22 has no type
    ASSERT_EQ(cajas_mostradas.size(), 1u);
    EXPECT_NE(cajas_mostradas[0].find("T-22"), std::string::npos) << cajas_mostradas[0];
    dpr_elige_familia(1);
    dpr_boton(16);
    EXPECT_EQ(dpr_comprueba(), 1);
}

TEST_F(Familias, CeldasDeFamiliaConSusLimites)
{
    dpr_prepara(&obra_);
    dpr_boton(13);
    EXPECT_EQ(familia(0, 0), "XXXXXX");
    EXPECT_EQ(familia(0, 1), "300");
    EXPECT_EQ(familia(0, 2), "200");
    EXPECT_EQ(familia(0, 5), "HA-25");
    // The cases run in order on one family, so a value taken stays for the next ones: column 1
    // still shows 300 after the refused 0, then 120. The field celda is the text read back, which
    // after a refusal must be the old one.
    struct caso_t {
        int16_t col;
        const char *texto;
        bool tomado;
        const char *celda;
    } casos[] = {
        {1, "0", false, "300"},      // a web needs some width
        {1, "120.04", true, "120"},
        {2, "1000", false, "200"},
        {3, "0", true, "0"},         // no downstand is a downstand
        {3, "45", true, "45"},
        {4, "-1", false, "0"},
        {4, "12x", false, "0"},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(std::string(c.texto) + " en la columna " + std::to_string(c.col));
        EXPECT_EQ(dpr_cambia_celda_familia(0, c.col, c.texto) != FALSO, c.tomado);
        EXPECT_EQ(familia(0, c.col), c.celda);
    }
    // The typed 120.04 is stored as 0.12 and not as 0.12004, so the rounding reaches the stored
    // value and not just the text shown.
    EXPECT_DOUBLE_EQ(dpr_trabajo()->familia[0].alma, 0.12);
}

TEST_F(Familias, LaResistenciaAlDestesarEntreTresDecimasYElHormigon)
{
    dpr_prepara(&obra_);
    dpr_boton(13);
    dpr_boton(16);
    // This reference points into the type array, so it holds only while no button adds or deletes
    // a type.
    const tipo_pretensada_t &t = dpr_trabajo()->familia[0].tipo[0];
    EXPECT_EQ(t.nombre, std::string("XXXX"));
    EXPECT_DOUBLE_EQ(t.area_activa_mm2, 56.548667764616276);
    EXPECT_DOUBLE_EQ(t.fck_destesar, 175.0);
    // Converts from the unit of horm_.fck to the one the cell reads, so the limits below can be
    // written as plain multiples of 250.
    auto teclea = [](double kp) {
        char b[32];
        snprintf(b, sizeof b, "%.6f", conv_convierte(1, 5, kp * 10));
        return dpr_cambia_celda_tipo(0, 2, b) != FALSO;
    };
    // The lower limit itself is refused, while the upper one, 250, is accepted.
    EXPECT_FALSE(teclea(75.0));   // 0.3 x 250
    EXPECT_DOUBLE_EQ(t.fck_destesar, 175.0);
    EXPECT_TRUE(teclea(250.0));
    EXPECT_DOUBLE_EQ(t.fck_destesar, 250.0);
    EXPECT_FALSE(dpr_cambia_celda_tipo(0, 1, "5000"));
    // The fraction is cut, not rounded: rounding 5.7 would give 6, which this column refuses.
    EXPECT_TRUE(dpr_cambia_celda_tipo(0, 3, "5.7"));
    EXPECT_EQ(tipo(0, 3), "5");
    EXPECT_FALSE(dpr_cambia_celda_tipo(0, 3, "6"));
}

TEST_F(Familias, BorrarLaUltimaFamiliaDejaElConjuntoSinArray)
{
    dpr_prepara(&obra_);
    dpr_boton(13);
    dpr_boton(16);
    dpr_boton(18);   // a copy of the type
    ASSERT_EQ(dpr_trabajo()->familia[0].num_tipos, 2);
    // This compares pointers, not texts: the copy reads the same but must own its name, or
    // deleting one type would free the name of the other.
    EXPECT_NE(dpr_trabajo()->familia[0].tipo[0].nombre, dpr_trabajo()->familia[0].tipo[1].nombre);
    dpr_boton(15);   // a copy of the family, its types its own
    ASSERT_EQ(dpr_trabajo()->num_familias, 2);
    EXPECT_NE(dpr_trabajo()->familia[0].tipo, dpr_trabajo()->familia[1].tipo);
    dpr_boton(17);
    dpr_boton(17);
    EXPECT_EQ(dpr_trabajo()->familia[0].num_tipos, 0);
    EXPECT_EQ(dpr_trabajo()->familia[0].tipo, nullptr);
    dpr_boton(14);
    dpr_boton(14);
    // Both the count and the pointer must be cleared, since a count of 0 with an array left behind
    // is taken as a damaged set.
    EXPECT_EQ(dpr_trabajo()->num_familias, 0);
    EXPECT_EQ(dpr_trabajo()->familia, nullptr);
    dpr_boton(14);   // nothing left to delete
    EXPECT_EQ(dpr_trabajo()->num_familias, 0);
}

TEST_F(Familias, LaCopiaDeTrabajoNoTocaLasFamiliasDeLaObra)
{
    obra_.num_familias = 1;
    // The array and the name come from the program's own allocators because dpr_libera_familias
    // releases them in TearDown.
    obra_.familia = (familia_pretensada_t *)mem_calloc(1, sizeof(familia_pretensada_t));
    obra_.familia[0].nombre = cad_duplica("T-18");
    obra_.familia[0].alma = 0.1;
    dpr_prepara(&obra_);
    dpr_cambia_celda_familia(0, 0, "Otra");
    dpr_cambia_celda_familia(0, 1, "150");
    dpr_boton(16);
    dpr_boton(13);
    // TearDown calls dpr_termina again, so a second call with no working copy open has to be
    // harmless.
    dpr_termina();
    EXPECT_EQ(obra_.num_familias, 1);
    EXPECT_STREQ(obra_.familia[0].nombre, "T-18");
    EXPECT_DOUBLE_EQ(obra_.familia[0].alma, 0.1);
    EXPECT_EQ(obra_.familia[0].num_tipos, 0);
}

TEST_F(Familias, UnConjuntoDanyadoSeTomaSinFamilias)
{
    // A count without its array, and an array for no family.
    obra_.num_familias = 2;
    EXPECT_EQ(prueba_informes([&] { dpr_prepara(&obra_); }).size(), 1u);
    EXPECT_EQ(dpr_trabajo()->num_familias, 0);
    EXPECT_EQ(dpr_trabajo()->familia, nullptr);
    obra_.num_familias = 0;
    obra_.familia = (familia_pretensada_t *)mem_calloc(1, sizeof(familia_pretensada_t));
    EXPECT_EQ(prueba_informes([&] { dpr_prepara(&obra_); }).size(), 1u);
    EXPECT_EQ(dpr_trabajo()->familia, nullptr);
    // Freed by hand and set to null, so that TearDown finds a consistent empty set and does not
    // release the array twice.
    mem_free(obra_.familia);
    obra_.familia = nullptr;
}

}   // namespace
