// Tests of the working span: its section kind, the checks of its
// constructor, the rounding of its lengths and its accessors.
#include "tramo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prueba_informes.h"

namespace {

// The arguments of a span that the cases change.
struct datos_t {
    // The defaults describe a valid plain span: 5 m long, web 0.30 x 0.60, no flanges and no solid
    // ends. A case sets only the fields it is about.
    int32_t tipo = vig_TRAMO_0;
    const char *nombre = "V1";
    double xorg = 0, xext = 5;
    double ancho = 0.30, alto = 0.60;
    double ala_izq = 0, ala_der = 0, alto_ala = 0, enrase = 0;
    double maciz_org = 0, maciz_ext = 0;
    double recSup = 0.03, recInf = 0.03;
};

// Index 2, y 0.1 and z 3.0 are fixed here, and the rounding test reads the index back. The caller
// owns the span and frees it with tr_libera_tramo.
struct tr_tramo_t *crea(const datos_t &d)
{
    const struct area a[3] = {};
    return tr_crea_tramo(2, d.tipo, d.nombre, d.xorg, 0.1, 3.0, d.xext, 0.1, 3.0, d.ancho, d.alto, d.ala_izq,
                         d.ala_der, d.alto_ala, d.enrase, d.maciz_org, d.maciz_ext, USHRT_MAX, USHRT_MAX, 0, 0, 0, 1,
                         0.03, d.recSup, d.recInf, 4.9, 5.1, 0.01, 0.005, a, a, a, FALSO);
}

class Tramo : public PruebaCajas {};

TEST_F(Tramo, ClaseDeSeccionYComprobacionesDelConstructor)
{
    struct caso_t {
        const char *nombre;
        datos_t d;
        // True when building the span must raise at least one report; the exact number is not
        // checked.
        bool asercion;
        int32_t seccion;
    };
    // Starts every row from fresh defaults, so no change leaks from one case into the next.
    auto con = [](auto f) {
        datos_t d;
        f(d);
        return d;
    };
    const std::vector<caso_t> casos = {
        {"ala de 0.00004: rectangular", con([](datos_t &d) { d.ala_izq = 0.00004; }), false, sec_RECTANGULAR},
        {"ala enrasada abajo: T invertida", con([](datos_t &d) {
             // The flange starts 0.3 down and is 0.2 deep, so it ends at 0.5, exactly the web's
             // depth.
             d.ala_izq = 0.4; d.alto_ala = 0.2; d.enrase = 0.3; d.alto = 0.5; d.recSup = d.recInf = 0.02;
         }), false, sec_T_INVERTIDA},
        {"T invertida que no llega abajo", con([](datos_t &d) {
             // The same flange ends at 0.5 in a web 0.6 deep, 0.1 short of the bottom: reported,
             // yet still classed as an inverted T.
             d.ala_izq = 0.4; d.alto_ala = 0.2; d.enrase = 0.3; d.alto = 0.6; d.recSup = d.recInf = 0.02;
         }), true, sec_T_INVERTIDA},
        {"macizados 0.5 + 0.7 en 1.1 m", con([](datos_t &d) {
             // The solid ends add up to 1.2 m, more than the 1.1 m span.
             d.tipo = vig_TRAMO_2; d.xext = 1.1; d.ala_izq = 0.5; d.alto_ala = 0.25; d.maciz_org = 0.5;
             d.maciz_ext = 0.7; d.recSup = d.recInf = 0.02;
         }), true, sec_T},
        {"macizados 0.5 + 0.7 en 1.2 m", con([](datos_t &d) {
             // Here the sum equals the span, and that limit is accepted.
             d.tipo = vig_TRAMO_2; d.xext = 1.2; d.ala_izq = 0.5; d.alto_ala = 0.25; d.maciz_org = 0.5;
             d.maciz_ext = 0.7; d.recSup = d.recInf = 0.02;
         }), false, sec_T},
        {"tipo 0 con macizado", con([](datos_t &d) {
             d.ala_izq = 0.5; d.alto_ala = 0.25; d.maciz_org = 0.5; d.recSup = d.recInf = 0.02;
         }), true, sec_T},
        {"tipo 2 rectangular con macizado", con([](datos_t &d) { d.tipo = vig_TRAMO_2; d.maciz_org = 0.5; }), true,
         sec_RECTANGULAR},
    };
    for (const caso_t &c : casos) {
        struct tr_tramo_t *t = NULL;
        // A failed check does not stop the construction: the span is returned with its section
        // set, and must be freed in every case.
        const auto cajas = prueba_informes([&] { t = crea(c.d); });
        EXPECT_EQ(!cajas.empty(), c.asercion) << c.nombre;
        ASSERT_NE(t, nullptr) << c.nombre;
        EXPECT_EQ(tr_seccion_tramo(t), c.seccion) << c.nombre;
        tr_libera_tramo(t);
    }
}

TEST_F(Tramo, RedondeaLasLongitudesAlMedioMilimetro)
{
    // Lengths go to the nearest multiple of 0.0005: 1.23456 is 2469.12 steps, giving 1.2345, and
    // 5.23475 is 10469.5 steps, giving 5.235, where truncation would give 5.2345.
    datos_t d;
    d.xorg = 1.23456;
    d.xext = 1.23475 + 4;
    struct tr_tramo_t *t = crea(d);
    double xorg, xext;
    tr_extremos_tramo(t, &xorg, NULL, NULL, &xext, NULL, NULL);
    EXPECT_DOUBLE_EQ(xorg, 1.2345);
    EXPECT_DOUBLE_EQ(xext, 5.235);
    EXPECT_STREQ(tr_nombre_tramo(t), "V1");
    EXPECT_EQ(tr_indice_tramo(t), 2);
    tr_libera_tramo(t);
}

TEST_F(Tramo, NombreEnBlancoNoDaNombre)
{
    // Blanks, an empty text and a null pointer all read back as a null name, not as an empty
    // string.
    for (const char *n : {"   ", "", static_cast<const char *>(nullptr)}) {
        datos_t d;
        d.nombre = n;
        struct tr_tramo_t *t = crea(d);
        EXPECT_EQ(tr_nombre_tramo(t), nullptr);
        tr_libera_tramo(t);
    }
}

TEST_F(Tramo, CabezaColaborante)
{
    // The widths given as flanges are kept as the head's dimensions, so the section stays
    // rectangular and the span counts as having no flanges.
    datos_t d;
    d.tipo = vig_CAB_COLABORANTE;
    d.ala_izq = 0.4;
    d.ala_der = 0.6;
    d.alto_ala = 0.05;
    struct tr_tramo_t *t = crea(d);
    EXPECT_EQ(tr_seccion_tramo(t), sec_RECTANGULAR);
    double izq, der, alto;
    tr_dimensiones_cabeza(t, &izq, &der, &alto);
    EXPECT_DOUBLE_EQ(izq, 0.4);
    EXPECT_DOUBLE_EQ(der, 0.6);
    EXPECT_DOUBLE_EQ(alto, 0.05);
    // Set to 1 beforehand so that the zeros below prove the call wrote them.
    double ai = 1, ad = 1, al = 1;
    tr_dimensiones_tramo(t, NULL, NULL, &ai, &ad, &al, NULL);
    EXPECT_EQ(ai, 0);
    EXPECT_EQ(ad, 0);
    EXPECT_EQ(al, 0);
    EXPECT_FALSE(tr_tramo_con_alas(t));
    EXPECT_FALSE(tr_armar_alas_tramo(t));
    tr_libera_tramo(t);
}

TEST_F(Tramo, TiposMacizablesYAlasArmadas)
{
    const bool macizable[VIG_NUM_TIPOS_TRAMO] = {false, false, true, false, true, true};
    for (int32_t k = 0; k < VIG_NUM_TIPOS_TRAMO; k++) EXPECT_EQ(vig_es_tipo_tramo_macizable(k), macizable[k]) << k;
    // 6 is just past the last kind in the table: the answer is false, with one report.
    EXPECT_EQ(prueba_informes([] { EXPECT_FALSE(vig_es_tipo_tramo_macizable(6)); }).size(), 1u);

    datos_t d;
    d.ala_izq = 0.5;
    d.alto_ala = 0.25;
    d.recSup = d.recInf = 0.02;
    struct tr_tramo_t *t = crea(d);
    EXPECT_TRUE(tr_tramo_con_alas(t));
    EXPECT_TRUE(tr_armar_alas_tramo(t));   // kind 0 with flanges
    tr_libera_tramo(t);
    // The same flanges under another kind are not reinforced, so flanges alone do not decide it.
    d.tipo = vig_TRAMO_2;
    t = crea(d);
    EXPECT_FALSE(tr_armar_alas_tramo(t));
    tr_libera_tramo(t);
}

}  // namespace
