// Tests of the wall data dialog driven by its items: the floor rows and
// their scroll, widths refused by the wall, the kind change, the strip
// footing's end check, the closing question of a new wall, a reference
// already used, read-only use, and the copy the run hands back or drops.
#include "dgmur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cajas_dialogo.h"
#include "convers.h"
#include "dlgextns.h"
#include "empmu.h"
#include "murobra.h"
#include "popupitm.h"
#include "dxcolor.h"
#include "prueba_pixel_dialogo.h"
#include "prueba_fuentes.h"
#include "genusfon.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planta.h"
#include "textuni.h"
#include "vdefobra.h"
#include "velkmsg.h"

namespace {

// The dialog running: items pressed by the test's list, then the end.
std::vector<int16_t> s_pulsar;
int16_t s_fin = 1;
int16_t responde(qdlog d, qevt)
{
    if (!s_pulsar.empty()) {
        const int16_t id = s_pulsar.front();
        s_pulsar.erase(s_pulsar.begin());
        dgmur_item(d, dlg_GetItem(d, id), nullptr);
    } else {
        dlg_TerminaDlog(s_fin);
    }
    return 1;
}

class DatosMuro : public PruebaPlanta {
protected:
    pantalla_planta_t pantalla_;
    muro_t *muro_ = nullptr;
    dgmur_datos_t datos_{};
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        // Groups 1 (floor 1) and 2 (floors 2 to 4) of the fixture, then
        // seven groups of one floor each (floors 5 to 11).
        for (int i = 0; i < 7; i++) anyade_grupo(1);
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        Internacional.sistema_unidades = 1;
        prueba_instala_fuentes(unidad.actual());   // the wall scheme's face names
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
        conv_carga_textos();
        s_pulsar.clear();
        s_fin = 1;
    }
    void TearDown() override
    {
        dgmur_termina_dialogo();
        dgmur_libera_dialogo();
        if (datos_.muro != nullptr) mur_libera(datos_.muro, &vdefObra);
        if (muro_ != nullptr) mur_libera(muro_, &vdefObra);
        mur_libera_muros_obra(&vdefObra);
        conv_libera_textos();
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        msg_selecciona_catalogo(NULL, -1);
        gen_Termina();   // the glyph files are on this test's drive
        PruebaPlanta::TearDown();
    }
    // The dialog on a new wall of groups gpi..gpf.
    qdlog abre(uint16_t gpi, uint16_t gpf, bool soloConsulta = false, bool nuevo = false)
    {
        datos_ = {&vdefObra, mur_crea_defecto(gpi, gpf, &vdefObra), 1.0, 0.0, (int16_t)soloConsulta, (int16_t)nuevo};
        return dgmur_prepara_dialogo(&datos_, CIERTO, FALSO);
    }
    static void pulsa(qdlog d, int16_t id) { dgmur_item(d, dlg_GetItem(d, id), nullptr); }
    static void teclea(qdlog d, int16_t id, const char *t)
    {
        dlg_SetTextoItem(d, dlg_GetItem(d, id), t);
        pulsa(d, id);
    }
    static std::string texto(qdlog d, int16_t id) { return dlg_GetTextoItem(dlg_GetItem(d, id)); }
    static bool visible(qdlog d, int16_t id) { return dlg_ItemVisible(dlg_GetItem(d, id)) != FALSO; }
    // The floor numbers the five rows show ("" for a hidden row).
    static std::string filas(qdlog d)
    {
        std::string s;
        for (int16_t r = 0; r < DGMUR_FILAS; r++) {
            const int16_t id = (int16_t)(15 + 7 * r);
            s += visible(d, id) ? texto(d, id) : std::string("-");
            s += r + 1 < DGMUR_FILAS ? " " : "";
        }
        return s;
    }
    double izq(uint16_t npl) const
    {
        double i = 0, d = 0;
        mur_datos_planta(datos_.muro, npl, &i, &d, NULL, NULL, NULL);
        return i;
    }
};

TEST_F(DatosMuro, LasFilasMuestranLaPlantaDeArribaPrimeroYSeDesplazan)
{
    qdlog d = abre(0, 5);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(datos_.muro->numPlantas, 7);
    EXPECT_EQ(filas(d), "7 6 5 4 3");
    EXPECT_TRUE(visible(d, 50));
    // Only the floor, the left and the right width of a row are shown.
    for (int16_t c = 0; c < 7; c++) EXPECT_EQ(visible(d, (int16_t)(15 + c)), c == 0 || c == 1 || c == 3) << c;
    EXPECT_EQ(texto(d, 16), "0.2");
    scr_SetPosicion(d, dlg_GetItem(d, 50), 1);
    pulsa(d, 50);
    EXPECT_EQ(filas(d), "6 5 4 3 2");

    // Three floors: no scroll bar, the last two rows hidden.
    dgmur_termina_dialogo();
    mur_libera(datos_.muro, &vdefObra);
    datos_.muro = nullptr;
    d = abre(3, 6);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(filas(d), "8 7 6 - -");
    EXPECT_FALSE(visible(d, 50));
}

TEST_F(DatosMuro, UnAnchoQueElMuroRechazaSeAvisaYUnoQueArrastraSeMuestraEnTodas)
{
    qdlog d = abre(0, 5);
    ASSERT_NE(d, nullptr);
    teclea(d, 16, "0.15");   // floor 7, the top one, narrower: taken
    EXPECT_DOUBLE_EQ(izq(7), 0.15);
    EXPECT_TRUE(cajas_mostradas.empty());
    teclea(d, 23, "0.85");   // floor 6: 1.05 m of concrete
    ASSERT_EQ(cajas_mostradas.size(), 1u);
    EXPECT_DOUBLE_EQ(izq(6), 0.2);
    EXPECT_EQ(texto(d, 23), "0.2");
    // A wider floor 6 widens the floors below it, and their rows show it.
    teclea(d, 23, "0.35");
    EXPECT_DOUBLE_EQ(izq(5), 0.35);
    EXPECT_EQ(texto(d, 30), "0.35");
    EXPECT_EQ(texto(d, 16), "0.15");
}

TEST_F(DatosMuro, CambiarElTipoReponeLosAnchos)
{
    qdlog d = abre(0, 3);
    ASSERT_NE(d, nullptr);
    teclea(d, 16, "0.15");
    pop_SetSeleccion(d, 3, 1);
    pulsa(d, 3);
    EXPECT_EQ(datos_.muro->tipo, MURO_FABRICA);
    for (uint16_t p = 1; p <= 5; p++) EXPECT_DOUBLE_EQ(izq(p), 0.1) << p;
    EXPECT_EQ(texto(d, 16), "0.1");

    // Back to concrete: the masonry widths fit it, so no warning.
    pop_SetSeleccion(d, 3, 0);
    pulsa(d, 3);
    EXPECT_EQ(datos_.muro->tipo, MURO_HA_SOTANO);
    EXPECT_DOUBLE_EQ(izq(1), 0.2);
}

TEST_F(DatosMuro, LaZapataCorridaCierraConVuelosEntreMedioYDosCantos)
{
    qdlog d = abre(0, 3);
    ASSERT_NE(d, nullptr);
    pulsa(d, 52);
    ASSERT_EQ(datos_.muro->tipo_cimentacion, MURO_ZAPATA_CORRIDA);
    EXPECT_TRUE(dlg_ItemMarcado(dlg_GetItem(d, 52)));
    EXPECT_FALSE(dlg_ItemMarcado(dlg_GetItem(d, 51)));
    EXPECT_TRUE(visible(d, 62));
    teclea(d, 59, "0.5");
    teclea(d, 56, "0.3");
    teclea(d, 57, "0.3");
    EXPECT_EQ(dgmur_al_cerrar(d, 1), 1);   // 0.3 / 0.5 = 0.6
    EXPECT_TRUE(cajas_mostradas.empty());
    teclea(d, 56, "0.2");                  // 0.4
    EXPECT_EQ(dgmur_al_cerrar(d, 1), 0);
    ASSERT_EQ(cajas_mostradas.size(), 1u);
    EXPECT_NE(cajas_mostradas[0].find("vuelo"), std::string::npos) << cajas_mostradas[0];
    EXPECT_EQ(dgmur_al_cerrar(d, 0), 1);   // cancel always ends

    // Fixed outside: no foundation fields; free outside: its projections
    // and depth only.
    pulsa(d, 53);
    EXPECT_EQ(datos_.muro->tipo_cimentacion, MURO_CON_VINCULACION_EXTERIOR);
    EXPECT_FALSE(visible(d, 56));
    pulsa(d, 54);
    EXPECT_EQ(datos_.muro->tipo_cimentacion, MURO_SIN_VINCULACION_EXTERIOR);
    EXPECT_TRUE(visible(d, 59));
    EXPECT_FALSE(visible(d, 62));
}

TEST_F(DatosMuro, UnMuroNuevoPreguntaAlCerrarHastaQueSeEligeLaCimentacion)
{
    qdlog d = abre(0, 3, false, true);
    ASSERT_NE(d, nullptr);
    cajas_teclas = {PLAT_VK_ESCAPE};
    EXPECT_EQ(dgmur_al_cerrar(d, 1), 0);
    EXPECT_EQ(cajas_mostradas.size(), 1u);
    cajas_ultima = nullptr;
    EXPECT_EQ(dgmur_al_cerrar(d, 1), 1);   // Return: yes
    EXPECT_EQ(datos_.nuevo, 0);

    datos_.nuevo = 1;
    pulsa(d, 51);
    EXPECT_EQ(datos_.nuevo, 0);
    cajas_mostradas.clear();
    EXPECT_EQ(dgmur_al_cerrar(d, 1), 1);
    EXPECT_TRUE(cajas_mostradas.empty());
}

TEST_F(DatosMuro, UnaReferenciaDeOtroMuroNoSeToma)
{
    muro_t *otro = mur_crea_defecto(0, 3, &vdefObra);
    mur_asigna_referencia("Sotano Norte", otro);
    mur_anyade_copia(otro, 1, punto_t{0, 0}, punto_t{5, 0}, &vdefObra);
    mur_libera(otro, &vdefObra);
    qdlog d = abre(0, 3);
    ASSERT_NE(d, nullptr);
    const std::string antes = mur_referencia(datos_.muro);
    teclea(d, 79, "SOTANO NORTE");
    ASSERT_EQ(cajas_mostradas.size(), 1u);
    EXPECT_EQ(mur_referencia(datos_.muro), antes);
    EXPECT_EQ(texto(d, 79), antes);
    teclea(d, 79, "Sotano Sur");
    EXPECT_STREQ(mur_referencia(datos_.muro), "Sotano Sur");
}

TEST_F(DatosMuro, EnConsultaSoloReaccionanAceptarYElDesplazamiento)
{
    qdlog d = abre(0, 5, true);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(visible(d, 1));
    EXPECT_TRUE(dlg_ItemHabilitado(dlg_GetItem(d, 0)));
    EXPECT_TRUE(dlg_ItemHabilitado(dlg_GetItem(d, 50)));
    EXPECT_FALSE(dlg_ItemHabilitado(dlg_GetItem(d, 52)));
    EXPECT_FALSE(dlg_ItemHabilitado(dlg_GetItem(d, 16)));
    pulsa(d, 52);
    teclea(d, 16, "0.15");
    EXPECT_EQ(datos_.muro->tipo_cimentacion, MURO_VIGA_CIMENTACION);
    EXPECT_DOUBLE_EQ(izq(7), 0.2);
    scr_SetPosicion(d, dlg_GetItem(d, 50), 2);
    pulsa(d, 50);
    EXPECT_EQ(filas(d), "5 4 3 2 1");
}

TEST_F(DatosMuro, LaCopiaSustituyeAlMuroSoloAlAceptar)
{
    muro_ = mur_crea_defecto(0, 3, &vdefObra);
    muro_t *antes = muro_;
    // Prepared once so that the kept record takes the responder.
    dgmur_datos_t datos = {&vdefObra, muro_, 1.0, 0.0, 0, 0};
    qdlog d = dgmur_prepara_dialogo(&datos, CIERTO, FALSO);
    ASSERT_NE(d, nullptr);
    dgmur_termina_dialogo();
    dlg_SetFuncDlog(d, responde);

    s_pulsar = {52};
    s_fin = 0;
    EXPECT_EQ(dgmur_edita_muro(&vdefObra, &muro_, CIERTO, FALSO, FALSO, FALSO, 1.0, 0.0), 0);
    EXPECT_EQ(muro_, antes);
    EXPECT_EQ(muro_->tipo_cimentacion, MURO_VIGA_CIMENTACION);

    s_pulsar = {52};
    s_fin = 1;
    EXPECT_EQ(dgmur_edita_muro(&vdefObra, &muro_, CIERTO, FALSO, FALSO, FALSO, 1.0, 0.0), 1);
    EXPECT_NE(muro_, antes);
    EXPECT_EQ(muro_->tipo_cimentacion, MURO_ZAPATA_CORRIDA);
}

TEST_F(DatosMuro, CambiarElGrupoFinalRehaceLasFilasYQuitaLosEmpujes)
{
    qdlog d = abre(0, 3);
    ASSERT_NE(d, nullptr);
    teclea(d, 15 + 1, "0.15");   // floor 5, the top one
    datos_.muro->empujes->indEmpujeIzq = 0;
    // The end pop-up lists groups 1 to 9: entry 4 is group 5.
    pop_SetSeleccion(d, 9, 4);
    pulsa(d, 9);
    EXPECT_EQ(datos_.muro->gpf, 5);
    EXPECT_EQ(datos_.muro->numPlantas, 7);
    EXPECT_EQ(filas(d), "7 6 5 4 3");
    EXPECT_TRUE(visible(d, 50));
    // The added floors repeat the old top floor.
    EXPECT_DOUBLE_EQ(izq(7), 0.15);
    EXPECT_DOUBLE_EQ(izq(5), 0.15);
    EXPECT_DOUBLE_EQ(izq(4), 0.2);
    EXPECT_EQ(datos_.muro->empujes->indEmpujeIzq, EMPMU_NINGUNO);
    EXPECT_TRUE(mur_regla_incumplida(datos_.muro, &vdefObra) == 0);
}

// Item 73 shows the wall's axes symbol for the wall line's direction: drawn
// (the arrow's colour 1 inside the frame), and turned with the wall.
std::vector<plat_color_t> s_esquema;
int16_t lee_esquema(qdlog d, qevt)
{
    const rect16_t r = dlg_GetItem(d, 73)->ritem;
    s_esquema.clear();
    for (int y = r.top + 2; y < r.bottom - 2; y++)
        for (int x = r.left + 2; x < r.right - 2; x++) s_esquema.push_back(prueba_pixel_dialogo(d, x, y));
    dlg_TerminaDlog(0);
    return 1;
}

TEST_F(DatosMuro, ElEsquemaDelMuroSigueSuDireccion)
{
    muro_ = mur_crea_defecto(0, 3, &vdefObra);
    dgmur_datos_t datos = {&vdefObra, muro_, 1.0, 0.0, 0, 0};
    qdlog d = dgmur_prepara_dialogo(&datos, CIERTO, CIERTO);
    ASSERT_NE(d, nullptr);
    dgmur_termina_dialogo();
    dlg_SetFuncDlog(d, lee_esquema);
    std::vector<plat_color_t> imagen[2];
    const double dir[2][2] = {{1.0, 0.0}, {0.0, 1.0}};
    for (int k = 0; k < 2; k++) {
        EXPECT_EQ(dgmur_edita_muro(&vdefObra, &muro_, CIERTO, FALSO, CIERTO, FALSO, dir[k][0], dir[k][1]), 0);
        imagen[k] = s_esquema;
    }
    ASSERT_FALSE(imagen[0].empty());
    const plat_color_t uno = pal_Color(1);
    for (int k = 0; k < 2; k++)
        EXPECT_NE(std::count(imagen[k].begin(), imagen[k].end(), uno), 0) << k;
    EXPECT_NE(imagen[0], imagen[1]);
}

}   // namespace
