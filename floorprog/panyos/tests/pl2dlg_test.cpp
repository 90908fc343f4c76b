// Tests of the compact minimum-moment dialog by its items: the values shown,
// the range every item is read in, what acceptance stores in the job data
// and the job's slab record, and when it reports a change.
#include "pl2dlg.h"

#include <gtest/gtest.h>

#include <string>

#include "../../tests/cajas_dialogo.h"
#include "datosobr.h"
#include "dialogos.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planta.h"
#include "textuni.h"
#include "velkmsg.h"
#include "velkspy.h"

namespace {

// Drives the compact minimum-moment dialog without a user: values are typed into its items, the
// dialog is ended with acceptance or cancel, and the stored results are read back. The results
// land in two places, the global divisors behind the fvi_ calls and the minimum-moment record in
// opc_. A second record, guardadas_, starts with the same 12 and 16 and serves as the reference
// for reporting a change. SetUp must fill all of this before a dialog is prepared, because the
// expected texts come from those values.
class MomentosCompacto : public PruebaPlanta {
protected:
    pantalla_planta_t pantalla_;
    opcPanyos_t opc_{}, guardadas_{};
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
        mominpa_inicializa(&opc_.momentos_minimos_obra);
        mominpa_inicializa(&guardadas_.momentos_minimos_obra);
        mominpa_de_valores_obra(&opc_.momentos_minimos_obra, 12, 16);
        mominpa_de_valores_obra(&guardadas_.momentos_minimos_obra, 12, 16);
        fvi_asigna_divisor_pl2(0, 10);
        fvi_asigna_divisor_pl2(1, 14);
        fvi_asigna_divisor_min(0, 24);
        fvi_asigna_divisor_min(1, 20);
    }
    void TearDown() override
    {
        mominpa_libera(&opc_.momentos_minimos_obra);
        mominpa_libera(&guardadas_.momentos_minimos_obra);
        // The divisors are global and outlive the fixture, so they go back to 0 here; otherwise
        // 10, 14, 24 and 20 would leak into later tests.
        for (int i = 0; i < 2; i++) {
            fvi_asigna_divisor_pl2(i, 0);
            fvi_asigna_divisor_min(i, 0);
        }
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        msg_selecciona_catalogo(NULL, -1);
        PruebaPlanta::TearDown();
    }
    static std::string texto(qdlog d, int16_t id) { return dlg_GetTextoItem(dlg_GetItem(d, id)); }
    // Setting the text alone does not run the dialog's check, so the item handler is called
    // afterwards; it may rewrite the text, which the tests then read back.
    static void teclea(qdlog d, int16_t id, const char *t)
    {
        qitem it = dlg_GetItem(d, id);
        dlg_SetTextoItem(d, it, t);
        pl2dlg_item(d, it, nullptr);
    }
};

TEST_F(MomentosCompacto, MuestraYLeeCadaValorEnSuRango)
{
    qdlog d = pl2dlg_prepara_dialogo(&opc_);
    ASSERT_NE(d, nullptr);
    // Items 0 and 1 show the pl2 divisors, 2 and 3 the min divisors, 6 and 7 the job's pair.
    // One-digit values are padded to two characters, hence " 0".
    const char *mostrados[8] = {"10", "14", "24", "20", " 0", " 0", "12", "16"};
    for (int16_t id = 0; id < 8; id++) EXPECT_EQ(texto(d, id), mostrados[id]) << id;
    EXPECT_FALSE(dlg_ItemHabilitado(dlg_GetItem(d, 4)));
    struct caso {
        int16_t item;
        const char *tecleado, *mostrado;
    } casos[] = {{0, "5", "10"},  {0, "100", "10"}, {0, "abc", "10"}, {0, "8", " 8"},
                 {1, "99", "99"}, {2, "30.4", "30"}, {3, "1234567890123456789", "20"}, {7, "0", "16"}};
    // The cases share one dialog, so their order matters: a refused entry brings back the last
    // accepted value. In item 0, "5", "100" and "abc" return to 10 before "8" is taken, and 8 is
    // what acceptance stores.
    for (const caso &c : casos) {
        teclea(d, c.item, c.tecleado);
        EXPECT_EQ(texto(d, c.item), c.mostrado) << c.item << " " << c.tecleado;
    }
    teclea(d, 6, "40");
    int16_t cambiado = 0;
    pl2dlg_termina_dialogo(d, CIERTO, &opc_, &guardadas_, &cambiado);
    EXPECT_EQ(fvi_divisor_pl2(0), 8);
    EXPECT_EQ(fvi_divisor_pl2(1), 99);
    EXPECT_EQ(fvi_divisor_min(0), 30);
    EXPECT_EQ(fvi_divisor_min(1), 20);
    // The job's slabs by the pair rule: the intermediate span {1, 40, 40, 16}.
    const momentos_minimos_t &m = opc_.momentos_minimos_obra;
    ASSERT_EQ(m.comprobacion, MMIN_COMPROBAR_CON_VALORES);
    ASSERT_NE(m.tramos_mom_min, nullptr);
    EXPECT_EQ(m.tramos_mom_min[2].neg_extremo, 40);
    EXPECT_EQ(m.tramos_mom_min[2].positivo, 16);
    EXPECT_EQ(m.tramos_mom_min[1].neg_interior, 40);
    EXPECT_EQ(m.tramos_mom_min[3].aplicar, 0);
    EXPECT_EQ(cambiado, 1);
    // Acceptance also brings the stored copy up to date, so both records end equal although a
    // change was reported.
    EXPECT_TRUE(mominpa_iguales(&m, &guardadas_.momentos_minimos_obra));
}

TEST_F(MomentosCompacto, SinMomentosDeForjadosYSinCambios)
{
    // Accepted as shown: nothing differs from the stored copy.
    qdlog d = pl2dlg_prepara_dialogo(&opc_);
    ASSERT_NE(d, nullptr);
    int16_t cambiado = 0;
    pl2dlg_termina_dialogo(d, CIERTO, &opc_, &guardadas_, &cambiado);
    EXPECT_EQ(cambiado, 0);

    // A job without slab minimum moments shows 0 and 0 and keeps them.
    mominpa_libera(&opc_.momentos_minimos_obra);
    mominpa_de_valores_obra(&opc_.momentos_minimos_obra, 0, 0);
    d = pl2dlg_prepara_dialogo(&opc_);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(texto(d, 6), " 0");
    EXPECT_EQ(texto(d, 7), " 0");
    teclea(d, 6, "5");
    EXPECT_EQ(texto(d, 6), " 0");
    pl2dlg_termina_dialogo(d, CIERTO, &opc_, &guardadas_, &cambiado);
    EXPECT_EQ(opc_.momentos_minimos_obra.comprobacion, MMIN_NO_HACER_COMPROBACION);
    EXPECT_EQ(opc_.momentos_minimos_obra.tramos_mom_min, nullptr);
    EXPECT_EQ(cambiado, 1);
    EXPECT_EQ(guardadas_.momentos_minimos_obra.comprobacion, MMIN_NO_HACER_COMPROBACION);

    // Cancelled: nothing stored.
    d = pl2dlg_prepara_dialogo(&opc_);
    ASSERT_NE(d, nullptr);
    teclea(d, 0, "50");
    pl2dlg_termina_dialogo(d, FALSO, &opc_, &guardadas_, &cambiado);
    EXPECT_EQ(fvi_divisor_pl2(0), 10);
}

}  // namespace
