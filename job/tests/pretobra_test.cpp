// Tests of the prestressed beam families read through the job.
#include <gtest/gtest.h>

#include "datmater.h"
#include "obra_fixture.h"
#include "pretobra.h"
#include "velkspy.h"
#include "velkstr.h"

// Runs each test against one family of two types. SetUp swaps them into the job's beam data, and
// they live in the fixture's own members, with string literals as names.
class ObraPretensadas : public PruebaObra {
protected:
    ObraPretensadas() : PruebaObra("pretobra (ENTPIL2)") {}
    void SetUp() override
    {
        PruebaObra::SetUp();
        prueba_obra_grupos(&o, {1});
        pretensadas_t &p = o.datosRes.opcVigas->pretensadas;
        // A copy by value of the whole struct, pointers included, taken before any field is
        // overwritten.
        guardadas_ = p;
        p.num_familias = 1;
        p.familia = &familia_;
        p.indAceroEstr = 0;
        p.indDiamMinEstr = 2;
        p.sep_max_estribos = 0.3;
        familia_.nombre = (char *)"F1";
        familia_.alma = 0.12;
        familia_.canto_tacon = 0.05;
        // 62.5 mm, exact in binary, so the rounding to whole millimetres meets a true tie.
        familia_.descuelgue = 0.0625;
        familia_.sep_bovedillas = 0.6;
        familia_.indHorm = 0;
        familia_.num_tipos = 2;
        familia_.tipo = tipos_;
        tipos_[0] = {(char *)"T1", 50.0, 300.0, 2};
        tipos_[1] = {(char *)"T2", 70.0, 320.0, 3};
    }
    void TearDown() override
    {
        // Must come before obra_libera, so that the job is released with its own pointers and not
        // with ones to fixture members or literals.
        o.datosRes.opcVigas->pretensadas = guardadas_;
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    obra_t o;
    pretensadas_t guardadas_{};
    familia_pretensada_t familia_{};
    tipo_pretensada_t tipos_[2]{};
};

TEST_F(ObraPretensadas, DimensionesEnMilimetrosYDatosDeLosTipos)
{
    EXPECT_EQ(pretobra_num_familias(&o), 1);
    uint16_t alma, tacon, descuelgue, sep;
    EXPECT_EQ(pretobra_dimensiones_familia(1, &alma, &tacon, &descuelgue, &sep, &o), 2);
    EXPECT_EQ(alma, 120);
    EXPECT_EQ(tacon, 50);
    EXPECT_EQ(descuelgue, 63);   // half away from zero
    EXPECT_EQ(sep, 600);
    double fck, gamma, Ec;
    pretobra_hormigon_familia(1, &fck, &gamma, &Ec, &o);
    EXPECT_EQ(fck, DatMater.hormigon[0].fck);
    EXPECT_EQ(Ec, DatMater.hormigon[0].Ec);
    double area, fckd;
    uint16_t nmin;
    // Family and type numbers count from 1: type 2 is tipos_[1], hence 70.0 and 3.
    pretobra_datos_tipo(1, 2, &area, &fckd, &nmin, &o);
    EXPECT_EQ(area, 70.0);
    EXPECT_EQ(nmin, 3);
    double fyd, sep_cm;
    uint16_t diam;
    pretobra_datos_estribos(&fyd, &diam, &sep_cm, &o);
    EXPECT_NEAR(fyd, dmater_fyd(0) / 10.0, 1e-12);
    EXPECT_EQ(diam, 2);
    EXPECT_NEAR(sep_cm, 30.0, 1e-12);
    // With twice the concrete's modulus the expected width is 600 + 1200 = 1800.
    EXPECT_NEAR(pretobra_ancho_equivalente(1, 2, 2.0 * Ec, &o), 120 * 10.0 / 2.0 + 2 * 600, 1e-9);
}

TEST_F(ObraPretensadas, NombresYOtroTipo)
{
    char *f = NULL, *t = NULL;
    pretobra_nombres(1, 2, &f, &t, &o);
    EXPECT_STREQ(f, "F1");
    EXPECT_STREQ(t, "T2");
    cad_libera(f);
    cad_libera(t);
    // 99 is past the two types, and a NULL skips the family name.
    pretobra_nombres(1, 99, NULL, &t, &o);
    EXPECT_STREQ(t, "Otro tipo");
    cad_libera(t);
    uint16_t n;
    const char **nombres;
    pretobra_nombres_tipos(&o, 1, &n, &nombres);
    ASSERT_EQ(n, 2);
    // Compares addresses, not characters: only the array is released below, never the names.
    EXPECT_EQ(nombres[1], tipos_[1].nombre);   // the families' own texts
    mem_free(nombres);
    // familia still points to the family here, so the count alone must give the empty result.
    o.datosRes.opcVigas->pretensadas.num_familias = 0;
    EXPECT_EQ(pretobra_num_familias(&o), 0);
    pretobra_nombres_familias(&o, &n, &nombres);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(nombres, nullptr);
}
