// Tests of the default reinforcement table and its dialog: a new table's
// entries, the corrections after the maximum bar length or the spacing
// limits change (reported only under ENPRUEBA), the clip entry's rows, the
// negative/top-mounting pair, and the refusals of the dialog's items.
#include "dgarmdef.h"

#include <gtest/gtest.h>

#include "armcomun.h"
#include "barra.h"
#include "portdef.h"
#include "prueba_editor.h"
#include "vigconv.h"

namespace {

const uint16_t LONG_MAX_CM = 1200, SEP_MIN = 5, SEP_MAX = 20;

class Armdef : public PruebaEditor {
protected:
    array_t *tabla = nullptr;
    void TearDown() override
    {
        if (tabla != nullptr) armdef_libera(tabla);
        PruebaEditor::TearDown();
    }
    void crea() { tabla = armdef_crea(obra, 0, FALSO, 0, 0, FALSO, LONG_MAX_CM, SEP_MIN); }
    static void anclaje(int32_t tipo, uint16_t diam, uint16_t *ancl, uint16_t *lmin)
    {
        uint8_t a = 0, l = 0;
        vig_anclaje_minimo(tipo, 0, diam, 0, 0, FALSO, FALSO, &a, &l);
        *ancl = a, *lmin = l;
    }
    armado_defecto_t *e(int16_t i) { return armdef_entrada(tabla, i); }
    void ajusta(uint16_t largo, uint16_t sep_min = SEP_MIN, uint16_t sep_max = SEP_MAX)
    {
        armdef_ajusta(tabla, obra, 0, FALSO, 0, 0, FALSO, largo, sep_min, sep_max);
    }
    void dialogo(int32_t tipo, int32_t ext, uint16_t sep_min = SEP_MIN, uint16_t sep_max = SEP_MAX)
    {
        armdef_dialogo(tabla, tipo, ext, obra, 0, FALSO, 0, 0, FALSO, LONG_MAX_CM, sep_min, sep_max);
    }
};

TEST_F(Armdef, UnaTablaNueva)
{
    crea();
    ASSERT_EQ(arr_GetNumElementos(tabla), (uint32_t)ARMDEF_NUM_ENTRADAS);
    uint16_t ancl = 0, lmin = 0;
    struct Caso {
        int32_t tipo, ext;
        uint16_t numero;
        bool patas, colocar;
        uint16_t sep;
    } const casos[] = {
        {BARRA_POS, 0, 1, true, false, ARMCOM_SIN_SEPARACION},
        {BARRA_NEG, 0, 1, true, true, ARMCOM_SIN_SEPARACION},
        {BARRA_MONTAJE, 1, 1, true, false, ARMCOM_SIN_SEPARACION},
        {BARRA_ALMA, vig_PIEL_NORMAL, 2, false, false, ARMCOM_SIN_SEPARACION},
        {BARRA_ALMA, vig_PIEL_GRAMPO, 1, false, false, SEP_MIN},
    };
    for (int16_t i = 0; i < ARMDEF_NUM_ENTRADAS; i++) {
        const Caso &c = casos[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(armdef_indice_tipo(c.tipo, c.ext), i);
        const armado_defecto_t *d = e(i);
        EXPECT_EQ(d->tipo, c.tipo);
        EXPECT_EQ(d->tipo_extendido, c.ext);
        EXPECT_EQ(d->numero, c.numero);
        EXPECT_EQ(d->indDiam, 0);
        anclaje(c.tipo, 0, &ancl, &lmin);
        EXPECT_EQ(d->long_pata_org_cm, c.patas ? ancl : 0);
        EXPECT_EQ(d->long_pata_ext_cm, c.patas ? ancl : 0);
        EXPECT_FALSE(d->pata_org || d->pata_ext);
        EXPECT_EQ(d->separacion_cm, c.sep);
        EXPECT_EQ(d->separacion_inf_cm, c.sep);
        EXPECT_EQ(d->colocar_por_defecto != 0, c.colocar);
    }
    EXPECT_EQ(armdef_indice_tipo(BARRA_MONTAJE, vig_MONTAJE_ALAS), 2);
}

// The maximum bar length shrinks between two starts of the add-bar option:
// the origin hook keeps its wish while it fits, the end hook loses it; the
// clip's spacings come back into the limits.  Only ENPRUEBA reports.
TEST_F(Armdef, CorreccionesAlCambiarLosLimites)
{
    for (bool en_prueba : {false, true}) {
        SCOPED_TRACE(en_prueba ? "ENPRUEBA" : "sin ENPRUEBA");
        EntornoPrueba entorno("ENPRUEBA", en_prueba ? "1" : nullptr);
        crea();
        uint16_t ancl = 0, lmin = 0;
        anclaje(BARRA_POS, 0, &ancl, &lmin);
        armado_defecto_t *pos = e(0), *grampo = e(4);
        pos->long_pata_org_cm = pos->long_pata_ext_cm = (uint16_t)(ancl + 10);
        pos->pata_org = pos->pata_ext = CIERTO;
        grampo->separacion_cm = 2;
        grampo->separacion_inf_cm = 99;
        const uint16_t largo = (uint16_t)(lmin + 2 * ancl + 5);
        const std::vector<std::string> avisos = prueba_informes([&] { ajusta(largo); });
        EXPECT_TRUE(pos->pata_org);
        EXPECT_FALSE(pos->pata_ext);
        EXPECT_EQ(grampo->separacion_cm, SEP_MIN);
        EXPECT_EQ(grampo->separacion_inf_cm, SEP_MAX);
        if (en_prueba) {
            ASSERT_EQ(avisos.size(), 3u);
            std::string todos;
            for (const std::string &a : avisos) todos += a + "\n";
            for (const char *t : {"separacion demasiado peque", "separacion inferior demasiado grande",
                                  "pata extremo demasiado larga"})
                EXPECT_NE(todos.find(t), std::string::npos) << t << "\n" << todos;
        } else {
            EXPECT_TRUE(avisos.empty());
        }
        // Adjusting again changes nothing more.
        EXPECT_TRUE(prueba_informes([&] { ajusta(largo); }).empty());
        armdef_libera(tabla);
        tabla = nullptr;
    }
}

// The clip entry shows its spacings and hides the hook columns; switching
// to the positive entry shows the hooks; the placed-by-default box is shown
// for the negative and top-mounting entries only, and is a pair.
TEST_F(Armdef, DialogoFilasDeLaGrapaYParNegativoMontaje)
{
    crea();
    e(4)->separacion_cm = 7;
    struct Visto {
        bool patas_ocultas, seps_visibles, colocar_oculto;
        std::string sep;
    } grampo{}, positiva{}, montaje{};
    bool seps_ocultas = false, colocar_montaje = true;
    int16_t imagen = -1;
    pasos().push_back([&](qdlog d) {
        grampo = {oculto(d, 7) && oculto(d, 8) && oculto(d, 12), !oculto(d, 16) && !oculto(d, 18), oculto(d, 19),
                  texto(d, 16)};
        imagen = armcom_imagen_item(it(d, 4));
        elige(d, 1, 0);
        positiva = {oculto(d, 7), false, oculto(d, 19), texto(d, 7)};
        seps_ocultas = oculto(d, 16) && oculto(d, 18);
        elige(d, 1, 2);
        montaje = {false, false, oculto(d, 19), ""};
        colocar_montaje = marcado(d, 19);
        marca(d, 19, true);
        dlg_TerminaDlog(0);
    });
    dialogo(BARRA_ALMA, vig_PIEL_GRAMPO);
    EXPECT_TRUE(grampo.patas_ocultas);
    EXPECT_TRUE(grampo.seps_visibles);
    EXPECT_TRUE(grampo.colocar_oculto);
    EXPECT_EQ(grampo.sep, "7");
    EXPECT_EQ(imagen, 7);
    EXPECT_FALSE(positiva.patas_ocultas);
    EXPECT_TRUE(seps_ocultas);
    EXPECT_TRUE(positiva.colocar_oculto);
    EXPECT_EQ(positiva.sep, std::to_string(e(0)->long_pata_org_cm));
    EXPECT_FALSE(montaje.colocar_oculto);
    EXPECT_FALSE(colocar_montaje);
    // marked on the top-mounting entry: the negative entry loses it
    EXPECT_TRUE(e(2)->colocar_por_defecto);
    EXPECT_FALSE(e(1)->colocar_por_defecto);
}

// Equal spacing limits leave no range to offer: the clip's spacing items
// are disabled and keep their values.
TEST_F(Armdef, LimitesDeSeparacionIgualesDeshabilitan)
{
    crea();
    ajusta(LONG_MAX_CM, 10, 10);
    bool habilitados = true;
    std::string sep;
    pasos().push_back([&](qdlog d) {
        habilitados = habilitado(d, 16) || habilitado(d, 18);
        teclea(d, 16, "15");
        sep = texto(d, 16);
        dlg_TerminaDlog(1);
    });
    dialogo(BARRA_ALMA, vig_PIEL_GRAMPO, 10, 10);
    EXPECT_FALSE(habilitados);
    EXPECT_EQ(sep, "10");
    EXPECT_EQ(e(4)->separacion_cm, 10);
}

// Refusals: an odd count for a normal skin bar (128), a hook on a skin bar
// (135), a hook wish that would make the bar too long (131); the picture
// follows the wishes of a positive bar of a normal frame.
TEST_F(Armdef, RechazosDelDialogo)
{
    crea();
    uint16_t ancl = 0, lmin = 0;
    anclaje(BARRA_POS, 0, &ancl, &lmin);
    // the origin hook wished and long: an end hook no longer fits
    e(0)->pata_org = CIERTO;
    e(0)->long_pata_org_cm = (uint16_t)(LONG_MAX_CM - lmin - ancl + 1);
    std::string numero;
    bool pata_piel = true, pata_larga = true;
    int16_t imagen_dos = -1, imagen_origen = -1;
    pasos().push_back([&](qdlog d) {
        teclea(d, 2, "3");
        numero = texto(d, 2);
        teclea(d, 2, "4");
        marca(d, 8, true);
        pata_piel = marcado(d, 8);
        elige(d, 1, 0);
        imagen_origen = armcom_imagen_item(it(d, 4));
        marca(d, 12, true);
        pata_larga = marcado(d, 12);
        teclea(d, 7, std::to_string(ancl).c_str());
        marca(d, 12, true);
        imagen_dos = armcom_imagen_item(it(d, 4));
        dlg_TerminaDlog(1);
    });
    const std::string m = mensajes([&] { dialogo(BARRA_ALMA, vig_PIEL_NORMAL); });
    EXPECT_EQ(numero, "2");
    EXPECT_EQ(e(3)->numero, 4);
    EXPECT_FALSE(pata_piel);
    EXPECT_FALSE(pata_larga);
    EXPECT_EQ(imagen_origen, 4);
    EXPECT_EQ(imagen_dos, 3);
    EXPECT_TRUE(e(0)->pata_org && e(0)->pata_ext);
    for (uint16_t n : {128, 135, 131}) EXPECT_NE(m.find(catalogo(n)), std::string::npos) << n << "\n" << m;
}

}  // namespace
