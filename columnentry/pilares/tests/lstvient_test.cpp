// Tests of the wind listings: the forces per floor of the generic code
// against hand figures (band width x tributary height x the curve's
// pressure at the floor's level), a direction left out listing zeros, a
// national code said to be not available, and the wind chapter's lines and
// its per-floor table grouping floors with equal values.
#include "cargvnt.h"
#include "listchor.h"
#include "lstvient.h"

#include <string>
#include <vector>

#include "acciones.h"
#include "convers.h"
#include "pilares_prueba.h"
#include "velkio.h"
#include "listado_prueba.h"

namespace {

const char *E(uint16_t n) { return msg_texto("/usr/VELK/Q8W/ENTPIL2", n); }


// The cell (row, column, first line) of a compressed listing's table: its
// text without padding, or "" (records "T" or "N", justification, row,
// column, line, text).
std::string celda(const std::string &l, int fila, int col)
{
    const std::vector<std::string> ls = listado_lineas(l);
    const std::string f = std::to_string(fila), c = std::to_string(col);
    for (size_t i = 0; i + 5 < ls.size(); i++) {
        if ((ls[i] != "T" && ls[i] != "N") || ls[i + 2] != f || ls[i + 3] != c || ls[i + 4] != "0") continue;
        return listado_recorta(ls[i + 5]);
    }
    return "";
}

std::string tres(double t)
{
    char b[32];
    snprintf(b, sizeof b, "%.3f", conv_convierte(1, 1, t));
    return b;
}

class Viento : public ObraPilares {
protected:
    void SetUp() override
    {
        ObraPilares::SetUp();
        Internacional.sistema_unidades = 1;
        conv_carga_textos();
        v_ = viento_t{};
        v_.viento = VNT_GENERAL;
        v_.viento_x = CIERTO;
        v_.coef_mas_x = 1.0;
        v_.coef_menos_x = 0.9;
        v_.ancho_x = v_.ancho_y = -1.0;
        v_.viento_GENERAL.coef_x = 1.2;
        v_.viento_GENERAL.coef_y = 1.5;
        v_.viento_GENERAL.factor_x = v_.viento_GENERAL.factor_y = 1.0;
        v_.viento_GENERAL.nombre_curva_presiones = (char *)"Curva A";
        curva_ = arr_Crear(0, elem_PUNTO2D, 0);
        arr_AnyadirPunto2D(curva_, 0, 55);
        arr_AnyadirPunto2D(curva_, 15, 75);
        v_.viento_GENERAL.puntos_curva_presiones = curva_;
        for (int i = 0; i < 3; i++) {
            o.planta[i].anchoVientoX = 10.0;
            o.planta[i].anchoVientoY = 8.0;
        }
        o.titulo_1 = cad_duplica("Obra de viento");
    }
    void TearDown() override
    {
        arr_Destruir(curva_);
        conv_libera_textos();
        cad_libera(o.titulo_1);
        o.titulo_1 = NULL;
        ObraPilares::TearDown();
    }
    std::string tabla()
    {
        listado_t *l = vlist_abre_listado("/VNT.LST", 1);
        ok_ = listchor_tabla_viento(&o, &v_, o.planta, l);
        vlist_cierra_listado(l);
        return listado_lee("/VNT.LST");
    }
    std::string capitulo(const array_t *valores)
    {
        listado_t *l = vlist_abre_listado("/CAP.LST", 0);
        lstvient_listado_viento(l, "Viento", valores, &v_);
        vlist_cierra_listado(l);
        return listado_lee("/CAP.LST");
    }
    viento_t v_{};
    array_t *curva_ = NULL;
    BOOL ok_ = FALSO;
};

TEST_F(Viento, FuerzasPorPlantaAMano)
{
    // Levels 3, 6, 9 m: 59, 63, 67 kp/m2 on the curve; x 0.001 x 1.2.
    // Tributary heights 3, 3, 1.5 m; band 10 m in x, 8 m in y.
    double fx = 0, fy = 0;
    ASSERT_TRUE(cargvnt_fuerzas_planta(&v_, o.planta, 3, NULL, 1, &fx, &fy));
    EXPECT_NEAR(fx, 10 * 3 * 0.059 * 1.2, 1e-12);   // 2.124
    EXPECT_NEAR(fy, 8 * 3 * 0.059 * 1.5, 1e-12);
    ASSERT_TRUE(cargvnt_fuerzas_planta(&v_, o.planta, 3, NULL, 3, &fx, &fy));
    EXPECT_NEAR(fx, 10 * 1.5 * 0.067 * 1.2, 1e-12);   // 1.206
    // above the curve's last point its pressure holds; a floor without its
    // own width takes the record's
    o.planta[2].altura = 20.0;
    o.planta[2].anchoVientoX = -1.0;
    v_.ancho_x = 4.0;
    ASSERT_TRUE(cargvnt_fuerzas_planta(&v_, o.planta, 3, NULL, 3, &fx, &fy));
    EXPECT_NEAR(fx, 4 * 10 * 0.075 * 1.2, 1e-12);
}

TEST_F(Viento, LaTablaVaDeArribaAbajoYUnaDireccionApagadaDaCero)
{
    const std::string l = tabla();
    EXPECT_TRUE(ok_);
    EXPECT_NE(l.find(std::string(E(1250)) + " (" + conv_texto_unidad(1) + ")"), std::string::npos);
    EXPECT_EQ(celda(l, 0, 0), E(6));
    EXPECT_EQ(celda(l, 0, 1), E(1248));
    EXPECT_EQ(celda(l, 0, 2), E(1249));
    // row 1 is the top floor
    EXPECT_EQ(celda(l, 1, 1), tres(10 * 1.5 * 0.067 * 1.2));
    EXPECT_EQ(celda(l, 2, 1), tres(10 * 3 * 0.063 * 1.2));
    EXPECT_EQ(celda(l, 3, 1), tres(10 * 3 * 0.059 * 1.2));
    for (int f = 1; f <= 3; f++) EXPECT_EQ(celda(l, f, 2), "0.000") << f;
}

TEST_F(Viento, UnaNormaNacionalNoEstaDisponible)
{
    v_.viento = VNT_CIRSOC;
    const std::string l = tabla();
    EXPECT_FALSE(ok_);
    EXPECT_NE(l.find("Opci\xA2n no disponible en esta versi\xA2n"), std::string::npos);
    EXPECT_EQ(celda(l, 1, 1), "");
    double fx = 1, fy = 1;
    EXPECT_FALSE(cargvnt_fuerzas_planta(&v_, o.planta, 3, NULL, 1, &fx, &fy));
    EXPECT_EQ(fx, 0.0);
    EXPECT_EQ(fy, 0.0);
}

TEST_F(Viento, ElCapituloDeViento)
{
    array_t *val = arr_Crear(0, elem_PUNTO2D, 0);
    for (int f = 0; f < 5; f++) arr_AnyadirPunto2D(val, 10.0, 8.0);
    v_.con_factor_desplazamientos = CIERTO;
    v_.factor_desplazamientos = 1.59;
    std::string l = capitulo(val);
    EXPECT_NE(l.find(E(276)), std::string::npos);
    EXPECT_NE(l.find(std::string(E(838)) + " 1.59"), std::string::npos);
    EXPECT_NE(l.find("    +X: 1.00            -X:0.90"), std::string::npos);
    EXPECT_EQ(l.find("+Y:"), std::string::npos);
    EXPECT_NE(l.find(std::string(E(1687)) + ": Curva A"), std::string::npos);
    EXPECT_NE(l.find(std::string(E(1678)) + " X:1.20 Y:1.50"), std::string::npos);
    // five equal floors: one row for every floor
    EXPECT_NE(l.find(E(1285)), std::string::npos);
    EXPECT_NE(l.find("10.00"), std::string::npos);
    EXPECT_EQ(l.find("8.00"), std::string::npos);   // y not active

    // a difference below 0.00001 joins the group, one above opens its own
    arr_SetPunto2D(val, 1, 10.000009, 8.0);
    arr_SetPunto2D(val, 3, 10.000011, 8.0);
    l = capitulo(val);
    EXPECT_EQ(l.find(E(1285)), std::string::npos);
    EXPECT_NE(l.find("1,2,3,5"), std::string::npos) << l;

    // wind code 0: only its name between blank lines
    v_.viento = VNT_NINGUNO;
    l = capitulo(val);
    EXPECT_NE(l.find(std::string(" \r\n") + E(91) + "\r\n \r\n"), std::string::npos) << l;
    EXPECT_EQ(l.find(E(969)), std::string::npos);
    arr_Destruir(val);
}

TEST_F(Viento, LasNormasNacionalesEscribenSusDatos)
{
    struct caso_t {
        int32_t codigo;
        std::string linea;
    };
    v_.viento_NTE = {2, 1};
    v_.viento_CIRSOC = {45.0, 1.1, 0.05};
    v_.viento_BRASIL = {40.0, 2, 1, 1.1, 1, 1, 1, 1};
    v_.viento_URUGUAY = {43.9, 1.0, 3, 1.15, 100.0};
    v_.viento_MEXICO = {30.0, 2, 1.3};
    const caso_t casos[] = {
        {1, std::string(E(184)) + " Y"},
        {1, std::string(E(185)) + " " + E(436)},
        {3, std::string(E(959)) + ": 0.05"},
        {5, std::string(E(471)) + ": " + E(493) + ": III " + E(484) + ": B"},
        {6, std::string(E(471)) + ": IV " + E(967) + ": 1.15"},
        {8, std::string(E(1702)) + ": C"},
    };
    array_t *val = arr_Crear(0, elem_PUNTO2D, 0);
    arr_AnyadirPunto2D(val, 1.0, 1.0);
    for (const caso_t &c : casos) {
        v_.viento = c.codigo;
        EXPECT_NE(capitulo(val).find(c.linea + "\r\n"), std::string::npos) << c.codigo << " " << c.linea;
    }
    arr_Destruir(val);
}

}   // namespace
