// Tests of the dialog of one hollow-core type, item by item: the key, the
// ranges that depend on other fields, the plate-types list (refusals, order,
// derived per-rib values), the OK checks in their order, what acceptance
// hands back, the information box and a type that may not be edited.
#include "dgalveop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "prueba_dialogos_alveo.h"
#include "alvfab.h"
#include "convers.h"
#include "detforj.h"
#include "dgflexal.h"
#include "dialogos.h"
#include "dlgscrol.h"
#include "prueba_informes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planta.h"
#include "textuni.h"
#include "velkdir.h"
#include "velkmsg.h"

namespace {

class TipoAlveoplaca : public PruebaDialogosAlveo {
protected:
    qdlog dlg_ = nullptr;
    alveoplaca_t tipo_{};
    char *clave_ = nullptr;
    array_t *fabricantes_ = nullptr;
    fabricante_t *norte_ = nullptr, *sur_ = nullptr;

    void SetUp() override
    {
        PruebaDialogosAlveo::SetUp();
        alveopla_inicializa(&tipo_);
        cad_libera(tipo_.nombre);
        tipo_.nombre = cad_duplica("Placa 25 + 5");
        tipo_.anchos_minimo_placa_especial_mm = 400;
        clave_ = cad_duplica("P25");
        fabricantes_ = arr_CrearPunteros();
        norte_ = fabricante("NORTE", "P25");
        sur_ = fabricante("SUR", "S30");
    }
    void TearDown() override
    {
        if (dlg_ != nullptr) dgalveop_termina(dlg_, FALSO);
        alveopla_libera_fabricantes(fabricantes_);
        cad_libera(clave_);
        alveopla_libera_datos(&tipo_);
        PruebaDialogosAlveo::TearDown();
    }
    fabricante_t *fabricante(const char *nombre, const char *clave)
    {
        fabricante_t *f = alveopla_crea_fabricante();
        f->nombre = cad_duplica(nombre);
        f->directorio = cad_duplica(nombre);
        arr_AnyadirPuntero(f->alveoplacas, alveopla_crea_alveoplaca_fab(clave, nullptr, "antiguo"));
        arr_AnyadirPuntero(fabricantes_, f);
        return f;
    }
    void abre(int16_t operacion, const uint32_t *posicion = nullptr)
    {
        dlg_ = dgalveop_prepara(&tipo_, &clave_, norte_, fabricantes_, operacion, posicion);
        ASSERT_NE(dlg_, nullptr);
    }
    void termina(BOOL aceptado)
    {
        dgalveop_termina(dlg_, aceptado);
        dlg_ = nullptr;
    }
    std::string texto(int16_t id) const { return dlg_GetTextoItem(dlg_GetItem(dlg_, id)); }
    bool visible(int16_t id) const { return dlg_ItemVisible(dlg_GetItem(dlg_, id)); }
    void teclea(int16_t id, const char *t)
    {
        qitem it = dlg_GetItem(dlg_, id);
        dlg_SetTextoItem(dlg_, it, t);
        dgalveop_item(dlg_, it, nullptr);
    }
    void pulsa(int16_t id) { dgalveop_item(dlg_, dlg_GetItem(dlg_, id), nullptr); }
    static std::string celda(int16_t lin, int16_t col) { return dgalveop_celda(lin, col); }
    static std::pair<int, int> actual()
    {
        int16_t lin = -1, col = -1;
        dgalveop_celda_actual(&lin, &col);
        return {lin, col};
    }
    static tipo_nervio_t *fila(uint32_t i) { return (tipo_nervio_t *)arr_GetPuntero(dgalveop_copia()->tipos_placas, i); }
    // A plate type added and filled with every value of its floor block.
    void fila_completa(const char *ref, double momento)
    {
        pulsa(42);
        const int lin = actual().first;
        dgalveop_edita_celda((int16_t)lin, 0, ref);
        for (int16_t c = 9; c >= 2; c--) dgalveop_edita_celda((int16_t)lin, c, c >= 5 && c <= 7 ? std::to_string(c).c_str() : "50");
        dgalveop_edita_celda((int16_t)lin, 1, std::to_string(momento).c_str());
    }
};

TEST_F(TipoAlveoplaca, LaClaveEnMayusculasYValida)
{
    abre(DGALVEOP_NUEVO);
    teclea(3, "ab1");
    EXPECT_EQ(texto(3), "AB1");
    EXPECT_TRUE(cajas_mostradas.empty());
    teclea(3, "com1");   // COM1 names a device
    EXPECT_EQ(texto(3), "AB1");
    ASSERT_EQ(cajas_mostradas.size(), 1u);
    EXPECT_THAT(cajas_mostradas[0], testing::HasSubstr("Nombre incorrecto"));
    teclea(3, "DEMASIADOLARGA");
    EXPECT_EQ(std::string(dgalveop_clave()), "AB1");
    termina(FALSO);
    EXPECT_STREQ(clave_, "P25");
    abre(DGALVEOP_EDITAR);
    EXPECT_FALSE(visible(2) || visible(3));   // a type being edited keeps its key
}

TEST_F(TipoAlveoplaca, RangosQueDependenDeOtrosCampos)
{
    abre(DGALVEOP_EDITAR);
    struct Paso {
        int16_t id;
        const char *tecleado;
        uint16_t alveoplaca_t::*campo;
        uint16_t queda;
    } pasos[] = {
        {9, "25", &alveoplaca_t::canto_total_cm, 25},
        {12, "25", &alveoplaca_t::espesor_capa_compresion_cm, 5},    // at most depth - 1
        {12, "24", &alveoplaca_t::espesor_capa_compresion_cm, 24},
        {12, "5", &alveoplaca_t::espesor_capa_compresion_cm, 5},
        {9, "9", &alveoplaca_t::canto_total_cm, 25},                 // at least 10
        {9, "10", &alveoplaca_t::canto_total_cm, 10},
        {33, "8", &alveoplaca_t::entrega_lateral_cm, 8},
        {18, "150", &alveoplaca_t::anchos_minimo_placa_especial_mm, 400},   // at least 20 x 8
        {18, "160", &alveoplaca_t::anchos_minimo_placa_especial_mm, 160},
        {18, "1200", &alveoplaca_t::anchos_minimo_placa_especial_mm, 1200},
        {33, "51", &alveoplaca_t::entrega_lateral_cm, 8},             // at most 50
        {33, "50", &alveoplaca_t::entrega_lateral_cm, 50},
        {27, "5", &alveoplaca_t::entrega_minima_cm, 4},               // below the greatest, 5
        {30, "4", &alveoplaca_t::entrega_maxima_cm, 5},
    };
    for (const Paso &p : pasos) {
        teclea(p.id, p.tecleado);
        EXPECT_EQ(dgalveop_copia()->*p.campo, p.queda) << "item " << p.id << " typed " << p.tecleado;
    }
    termina(FALSO);
    EXPECT_EQ(tipo_.canto_total_cm, 25);   // cancelled: the caller's record as it was
    EXPECT_EQ(tipo_.anchos_minimo_placa_especial_mm, 400);
}

// The section picture (item 50) shows the type and follows the depth, the
// topping and the piece width as they are typed.
TEST_F(TipoAlveoplaca, LaSeccionSigueAlCantoLaCapaYElAncho)
{
    tipo_.canto_total_cm = 25, tipo_.espesor_capa_compresion_cm = 5, tipo_.anchos_placa_mm = 1200;
    abre(DGALVEOP_EDITAR);
    const datos_detalle_forjado_t *d = dfj_detalle(dlg_GetItem(dlg_, 50));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->tipo, DFJ_ALVEOPLACA);
    struct Paso {
        int16_t id;
        const char *tecleado;
        double canto, capa, entreeje;
    } pasos[] = {
        {-1, nullptr, 25, 5, 120},
        {9, "30", 30, 5, 120},
        {12, "6", 30, 6, 120},
        {15, "600", 30, 6, 60},
        {12, "40", 30, 6, 60},   // refused: the picture as the record stays
    };
    for (const Paso &p : pasos) {
        if (p.id >= 0) teclea(p.id, p.tecleado);
        EXPECT_DOUBLE_EQ(d->canto, p.canto) << p.id;
        EXPECT_DOUBLE_EQ(d->capa, p.capa) << p.id;
        EXPECT_DOUBLE_EQ(d->entreeje, p.entreeje) << p.id;
    }
    EXPECT_STREQ(d->texto, "Placa 25 + 5");
}

TEST_F(TipoAlveoplaca, ListaDeTiposDePlaca)
{
    abre(DGALVEOP_NUEVO);
    EXPECT_TRUE(visible(42));
    EXPECT_FALSE(visible(43) || visible(45) || visible(47) || visible(48));
    pulsa(42);
    EXPECT_EQ(celda(0, 0), "?");
    EXPECT_TRUE(visible(43) && visible(44) && visible(45) && visible(48));
    dgalveop_edita_celda(0, 2, "0");
    ASSERT_EQ(cajas_mostradas.size(), 1u);
    EXPECT_EQ(celda(0, 2), "");
    // Service moments 10, 20: 15 in class III is below class II.
    dgalveop_edita_celda(0, 5, "10");
    dgalveop_edita_celda(0, 6, "20");
    dgalveop_edita_celda(0, 7, "15");
    EXPECT_EQ(cajas_mostradas.size(), 2u);
    EXPECT_EQ(actual(), std::make_pair(0, 7));
    EXPECT_EQ(celda(0, 7), "");
    // A stored value also gives the per-rib value by the plate width.
    EXPECT_DOUBLE_EQ(fila(0)->flexion[1].momento_servicio_mKp[0], conv_convierte(0, 65, 10) * 1200 / 1000.0);
    // Ultimate moments 30, then a copy, then 5 in the copy: it moves first
    // and the current cell goes with it.
    dgalveop_edita_celda(0, 1, "30");
    dgalveop_pon_celda_actual(0, 1);
    pulsa(44);
    dgalveop_edita_celda(0, 0, "B");
    dgalveop_edita_celda(1, 1, "5");
    EXPECT_EQ(celda(0, 1), "5.0");
    EXPECT_EQ(celda(1, 0), "B");
    EXPECT_EQ(actual(), std::make_pair(0, 1));
    EXPECT_THAT(texto(49), testing::StartsWith("<?>  "));
    // Deleting every row hides the row buttons and makes the per-rib
    // values derived again.
    dgalveop_copia()->independientes_nervio_forjado = CIERTO;
    pulsa(43);
    pulsa(43);
    EXPECT_FALSE(visible(43) || visible(44) || visible(47));
    EXPECT_FALSE(dgalveop_copia()->independientes_nervio_forjado);
    EXPECT_EQ(texto(49), "");
}

TEST_F(TipoAlveoplaca, ComprobacionesAlAceptarEnSuOrden)
{
    uint32_t pos = 0;
    abre(DGALVEOP_NUEVO, &pos);
    teclea(3, "");
    EXPECT_EQ(dgalveop_fin(dlg_, 1), 0);
    EXPECT_THAT(cajas_mostradas.back(), testing::HasSubstr(msg_texto("/usr/VELK/Q8W/ENTPIL2", 278)));
    teclea(3, "s30");   // listed by the other manufacturer
    EXPECT_EQ(dgalveop_fin(dlg_, 1), 0);
    EXPECT_THAT(cajas_mostradas.back(), testing::HasSubstr("SUR"));
    teclea(3, "N25");
    teclea(5, "");
    EXPECT_EQ(dgalveop_fin(dlg_, 1), 0);
    EXPECT_THAT(cajas_mostradas.back(), testing::HasSubstr(msg_texto("/usr/VELK/Q8W/ENTPIL2", 279)));
    teclea(5, "Nueva 25");
    pulsa(42);   // a plate type with zeros: No keeps the dialog open
    cajas_teclas = {PLAT_VK_ESCAPE};
    EXPECT_EQ(dgalveop_fin(dlg_, 1), 0);
    EXPECT_FALSE(dgalveop_copia()->completa);
    pulsa(43);
    fila_completa("R1", 40);
    cajas_mostradas.clear();
    EXPECT_EQ(dgalveop_fin(dlg_, 1), 1);   // derived per-rib values are complete
    EXPECT_TRUE(cajas_mostradas.empty());
    EXPECT_TRUE(dgalveop_copia()->completa);
    EXPECT_EQ(dgalveop_fin(dlg_, 0), 1);
    termina(CIERTO);
    EXPECT_STREQ(clave_, "N25");
    EXPECT_STREQ(tipo_.nombre, "Nueva 25");
    ASSERT_EQ(arr_GetNumElementos(tipo_.tipos_placas), 1u);
    EXPECT_EQ(cajas_mostradas.size(), 1u);   // #1700#: the per-rib values were derived
    // The entry at the position takes the description, except for a copy.
    EXPECT_STREQ(alveopla_nombre(norte_->alveoplacas, 0), "Nueva 25");
    abre(DGALVEOP_COPIAR, &pos);
    teclea(3, "C25");
    teclea(5, "Copia");
    termina(CIERTO);
    EXPECT_STREQ(clave_, "C25");
    EXPECT_STREQ(alveopla_nombre(norte_->alveoplacas, 0), "Nueva 25");
    abre(DGALVEOP_EDITAR, &pos);
    teclea(5, "Editada");
    termina(CIERTO);
    EXPECT_STREQ(clave_, "C25");   // an edit keeps the key
    EXPECT_STREQ(alveopla_nombre(norte_->alveoplacas, 0), "Editada");
}

TEST_F(TipoAlveoplaca, UnaNegativaPorNervioAMediasPreguntaAntesDeAceptar)
{
    abre(DGALVEOP_EDITAR);
    fila_completa("R1", 40);
    fila(0)->flexion[2].momento_ultimo_mKp = 3.0;
    cajas_teclas = {PLAT_VK_RETURN};   // Yes: accepted as it is
    EXPECT_EQ(dgalveop_fin(dlg_, 1), 1);
    ASSERT_EQ(cajas_mostradas.size(), 1u);
    EXPECT_THAT(cajas_mostradas[0], testing::HasSubstr(msg_texto(TU_CATALOGO_UNIDIR, 1602)));
    fila(0)->flexion[2].momento_ultimo_mKp = 0.0;
    flexion_negativa_t *f = alveopla_crea_flexion_negativa();
    arr_AnyadirPuntero(dgalveop_copia()->flexiones_negativas, f);
    EXPECT_EQ(dgalveop_fin(dlg_, 1), 1);
    EXPECT_THAT(cajas_mostradas.back(), testing::HasSubstr(msg_texto(TU_CATALOGO_UNIDIR, 1603)));
}

TEST_F(TipoAlveoplaca, InformacionPorSuFicheroDeTrabajo)
{
    abre(DGALVEOP_EDITAR);
    fila_completa("R1", 40);
    static int s_listados;
    s_listados = 0;
    di_PonObservadorListado([](qdlog, qevt) -> int16_t {
        s_listados++;
        dlg_TerminaDlog(2);
        return 0;
    });
    std::vector<std::string> informes = prueba_informes([&] { pulsa(48); });
    EXPECT_EQ(s_listados, 1);
    EXPECT_TRUE(informes.empty());
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema(DGALVEOP_INFO_TMP, sistema, sizeof sistema);
    EXPECT_FALSE(std::filesystem::exists(sistema));
    std::filesystem::create_directories(sistema);   // a work file that cannot be written
    informes = prueba_informes([&] { pulsa(48); });
    EXPECT_EQ(s_listados, 1);
    EXPECT_THAT(informes, testing::Contains(testing::HasSubstr("alveo.tmp")));
    std::filesystem::remove(sistema);
    di_PonObservadorListado(nullptr);
}

TEST_F(TipoAlveoplaca, VisualizarNoCambiaNada)
{
    abre(DGALVEOP_VISUALIZAR);
    EXPECT_FALSE(dgalveop_editable());
    EXPECT_FALSE(dlg_ItemHabilitado(dlg_GetItem(dlg_, 9)));
    EXPECT_FALSE(visible(42));
    teclea(9, "40");
    pulsa(42);
    EXPECT_EQ(dgalveop_copia()->canto_total_cm, 25);
    EXPECT_EQ(arr_GetNumElementos(dgalveop_copia()->tipos_placas), 0u);
    teclea(5, "");
    EXPECT_EQ(dgalveop_fin(dlg_, 1), 1);   // nothing is checked
}

TEST_F(TipoAlveoplaca, UnTipoNoEditableSeEditaConLaVariable)
{
    tipo_.editable = FALSO;
    abre(DGALVEOP_EDITAR);
    EXPECT_FALSE(dgalveop_editable());
    termina(FALSO);
    setenv("EDITAR_ALVEOPLACAS", "1", 1);
    abre(DGALVEOP_EDITAR);
    EXPECT_TRUE(dgalveop_editable());
    termina(FALSO);
    abre(DGALVEOP_VISUALIZAR);
    EXPECT_FALSE(dgalveop_editable());
    unsetenv("EDITAR_ALVEOPLACAS");
}

}   // namespace
