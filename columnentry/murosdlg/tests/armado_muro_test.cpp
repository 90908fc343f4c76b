// Tests of the wall reinforcement dialog, driven by scripted events on a
// wall of three floor pieces whose middle one fails at two of its four
// check points: the opening checks and the earlier design errors, the
// thickness edits and their limits, the ties made usable, the assignment
// with a floor the job refuses, the points mode, the tooltips, the end
// checks, the listings in LISTADO.TMP and the inputs that cannot be shown.
#include "dgarmur.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "armado2d.h"
#include "compar2d.h"
#include "datmater.h"
#include "esftrian.h"
#include "obcmbtab.h"
#include "prueba_empujes.h"
#include "tabrec.h"
#include "velkdir.h"
#include "velkio.h"
#include "obrapath.h"
#include "velkstr.h"
#include "dlgscrol.h"

namespace {

constexpr uint16_t D8 = 0, D10 = 1, D12 = 2, D16 = 3;

struct Espesor {
    double izq, der;
};

// The job's side: one pair of thicknesses a floor, floors that refuse.
struct Obra {
    std::map<uint16_t, Espesor> espesores;
    std::vector<uint16_t> rechaza;
    std::vector<std::pair<uint16_t, Espesor>> guardados;
};
Obra *s_obra = nullptr;

int16_t pon_espesores(void *, void *, uint16_t npl, double *izq, double *der)
{
    for (uint16_t r : s_obra->rechaza)
        if (r == npl) {
            *izq = s_obra->espesores[npl].izq;
            *der = s_obra->espesores[npl].der;
            return 0;
        }
    s_obra->espesores[npl] = {*izq, *der};
    s_obra->guardados.push_back({npl, {*izq, *der}});
    return 1;
}
double espesores(uint16_t npl, void *, double *izq, double *der)
{
    *izq = s_obra->espesores[npl].izq;
    *der = s_obra->espesores[npl].der;
    return *izq + *der;
}
uint16_t hormigon(void *, void *, uint16_t) { return 0; }
double altura(void *, void *, uint16_t) { return 3.0; }

std::vector<std::pair<std::string, std::string>> *s_listados = nullptr;
// The listing box: its title and the file it shows, then continue.
int16_t listado(qdlog d, qevt)
{
    std::string t;
    char *ruta = opath_fichero_tmp("\\OBRA1", "LISTADO.TMP");
    FILE *f = lc_fopen_si_existe(ruta, "rb");
    cad_libera(ruta);
    char b[4096];
    for (size_t n; f != NULL && (n = fread(b, 1, sizeof b, f)) > 0;) t.append(b, n);
    if (f != NULL) lc_fclose(f);
    s_listados->push_back({d->titulo != NULL ? d->titulo : "", t});
    dlg_TerminaDlog(1);
    return 0;
}

class ArmadoMuro : public PruebaEmpujes {
protected:
    void SetUp() override
    {
        PruebaEmpujes::SetUp();
        res_AbreRecursos(DGARMUR_CATALOGO, 1);   // the language of the boxes, as a running program has it
        res_CierraRecursos();
        materiales();
        dgarmur_pon_observador(observador_empujes);
        di_PonObservadorListado(listado);
        s_obra = &obra;
        s_listados = &listados;
        for (uint16_t p = 1; p <= 3; p++) obra.espesores[p] = {0.15, 0.15};
        dc = datcalc_crea();
        dc->numHipotesisFrontEstaticas = 1;
        coefs = CoefsComb{1, coef, 1, {0, 0, 0, 0, 0}};
        for (int i = 0; i < 3; i++) pieza(i, i == 1 ? 2 : 0);
        for (int i = 0; i < 3; i++) arr_AnyadirCADENA(nombres, ("Planta " + std::to_string(i + 1)).c_str());
        contorno = rectangulo(0, 0, 4, 9);
        arr_AnyadirPuntero(contornos, contorno);
        m.posContenedor = 0;
        m.muroActual = 0;
        m.contornosContenedor = contornos;
        m.puntosMuros = puntosMuros;
        m.indicesHormigon = hormigones;
        m.ptosCompEsfContenedor = puntos;
        m.dirX = 1.0;
        m.dirY = 0.0;
        m.datosCalc = dc;
        m.coefs = &coefs;
        m.diamPilares = m.diamEstribos = &serie_;
        tV.clase = tH.clase = TABLA_PANTALLA;
        tV.HoV = 'V';
        tH.HoV = 'H';
        tV.diametros = tab_diametros_t{0, 4, lista};
        tH.diametros = tab_diametros_t{0, 4, lista};
        tV.numEntradas = tH.numEntradas = 2;
        tV.lista.losas = tH.lista.losas = entradas;
        m.tablaVertical = &tV;
        m.tablaHorizontal = &tH;
        m.numDiamsEstr = 3;
        m.diamsEstr = lista;
        m.recubrimiento_cm = 3.0;
        m.porcentajeAsimetria = 10.0;
        m.fraccion_area_debe_cumplir_armado2d = &fraccion;
        m.armados = armados;
        m.nombres = nombres;
        m.referencia = "M1";
        m.nombreObra = "\\OBRA1";
        char *r = opath_fichero_tmp("\\OBRA1", "LISTADO.TMP");
        vdir_crea_ruta(r, FALSO);
        cad_libera(r);
        m.primeraPlanta = 0;
        m.ponEspesores = pon_espesores;
        m.espesores = espesores;
        m.hormigon = hormigon;
        m.altura = altura;
    }
    void TearDown() override
    {
        dgarmur_pon_observador(nullptr);
        di_PonObservadorListado(nullptr);
        arr_DestruirPunteros(armados, [](void *a) { armado2d_Libera((armado2d_t *)a); });
        arr_DestruirPunteros(puntos, [](void *p) { arr_DestruirPunteros((array_t *)p, esftrian_libera_nudo); });
        arr_DestruirPunteros(puntosMuros, [](void *p) {
            arr_DestruirPunteros((array_t *)p, [](void *q) { arr_Destruir((array_t *)q); });
        });
        arr_DestruirPunteros(contornos, [](void *p) { arr_Destruir((array_t *)p); });
        arr_Destruir(hormigones);
        arr_Destruir(nombres);
        datcalc_libera(dc);
        DatMater = guardado_;
        s_obra = nullptr;
        s_listados = nullptr;
        PruebaEmpujes::TearDown();
    }
    static array_t *rectangulo(double x0, double y0, double x1, double y1)
    {
        array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
        arr_AnyadirPunto2D(p, x0, y0);
        arr_AnyadirPunto2D(p, x1, y0);
        arr_AnyadirPunto2D(p, x1, y1);
        arr_AnyadirPunto2D(p, x0, y1);
        return p;
    }
    // Piece i: the rectangle 0..4 x 3i..3i+3, four check points of area 3
    // at (1 | 3, 3i + 1 | 3i + 2), the first `fallan` of them under a
    // tension the 12 mm bars at 0.20 m cannot carry.
    void pieza(int i, int fallan)
    {
        array_t *ps = arr_Crear(0, elem_PUNTERO, 0);
        arr_AnyadirPuntero(ps, rectangulo(0, 3 * i, 4, 3 * i + 3));
        arr_AnyadirPuntero(puntosMuros, ps);
        arr_AnyadirUShort(hormigones, 0);
        array_t *ns = arr_Crear(0, elem_PUNTERO, 0);
        int k = 0;
        for (double y : {3.0 * i + 1, 3.0 * i + 2})
            for (double x : {1.0, 3.0}) {
                array_t *e = arr_Crear(0, elem_DOUBLE, 0);
                const double nx = k++ < fallan ? 50.0 : 5.0;
                for (double v : {nx, 0., 0., 0., 0., 0., 0., 0.}) arr_AnyadirDouble(e, v);
                nudo_muro *n = esftrian_crea_nudo(0, 0, NULL, e, x, y, 0, 0);
                n->area = 3.0;
                n->num_triangulos = 6;
                n->compartido_arriba = n->compartido_abajo = n->compartido_derecha = n->compartido_izquierda = CIERTO;
                arr_AnyadirPuntero(ns, n);
            }
        arr_AnyadirPuntero(puntos, ns);
        armado2d_t *a = armado2d_Crea();
        for (cara2d_t *c : {&a->caraIzq, &a->caraDer}) *c = cara2d_t{D12, 0.20, D12, 0.20};
        arr_AnyadirPuntero(armados, a);
    }
    armado2d_t *armado(uint32_t i) { return (armado2d_t *)arr_GetPuntero(armados, i); }
    void materiales()
    {
        guardado_ = DatMater;
        const double d[5] = {8, 10, 12, 16, 20};
        for (int i = 0; i < 5; i++) {
            diam_[i] = diametro_t{};
            diam_[i].diametro_mm = d[i];
            snprintf(nombres_[i], sizeof nombres_[i], "D%g", d[i]);
            diam_[i].nombre = nombres_[i];
            diam_[i].area_m2 = M_PI * d[i] * d[i] / 4. * 1e-6;
            diam_[i].utilizable_en_pilares = CIERTO;
            diam_[i].utilizable_en_pantallas = CIERTO;
            diam_[i].datosPil = &pil_;
        }
        pil_ = datos_pil_t{30., 15., 0., &estrMin_};
        serie_ = serie_diametros_t{5, diam_};
        horm_ = hormigon_t{nullptr, nullptr, 250., 1.5, 270000.};
        acero_ = acero_t{nullptr, 4200., 1., 2100000., DN, 0, nullptr};
        DatMater.numHorms = 1;
        DatMater.hormigon = &horm_;
        DatMater.numAceros = 1;
        DatMater.acero = &acero_;
        DatMater.numSeries = 1;
        DatMater.serie = &serie_;
        DatMater.coefReductor_resistencia_horm_pilares = 1.;
        DatMater.normaHorm = 1;
    }
    // Runs the dialog with the script; the one-button boxes it showed.
    std::string corre(int16_t *r)
    {
        return mensajes([&] { *r = dgarmur_edita_armado_muro(&m); });
    }
    static void pulsa(qdlog d, int16_t id)
    {
        qitem it = dlg_GetItem(d, id);
        it->func(d, it, NULL);
    }
    static void elige(qdlog d, int16_t id, int16_t k)
    {
        pop_SetSeleccion(d, id, k);
        pulsa(d, id);
    }
    static BYTE color(qdlog d, int16_t id) { return dlg_GetItem(d, id)->color; }
    static std::string catalogo_armado(uint16_t n)
    {
        const char *t = msg_texto(DGARMUR_CATALOGO, n);
        return t != nullptr ? t : "";
    }

    Obra obra;
    std::vector<std::pair<std::string, std::string>> listados;
    datosCalc_t *dc = nullptr;
    double coef[1] = {1.5};
    CoefsComb coefs{};
    array_t *armados = arr_Crear(0, elem_PUNTERO, 0);
    array_t *puntos = arr_Crear(0, elem_PUNTERO, 0);
    array_t *puntosMuros = arr_Crear(0, elem_PUNTERO, 0);
    array_t *hormigones = arr_Crear(0, elem_U_SHORT, 0);
    array_t *nombres = arr_Crear(0, elem_CADENA, 0);
    array_t *contornos = arr_Crear(0, elem_PUNTERO, 0);
    array_t *contorno = nullptr;
    uint16_t lista[4] = {D8, D10, D12, D16};
    tab_ent_losas_t entradas[2] = {{{200, D12}, {200, D12}, 0.10, 0.60}, {{150, D16}, {150, D16}, 0.10, 0.60}};
    tabla_armado_t tV{}, tH{};
    double fraccion = 0.95;
    dgarmur_muro_t m{};

private:
    datmater_t guardado_{};
    diametro_t diam_[5];
    char nombres_[5][16];
    datos_pil_t pil_{};
    uint16_t estrMin_ = D8;
    serie_diametros_t serie_{};
    hormigon_t horm_{};
    acero_t acero_{};
};

// Opening: the earlier design error is listed (text 84 and the piece) and
// cleared; every piece is checked; the middle one fails its vertical bars
// on both faces, shown in colour 12, while the first shows colour 1; both
// mode buttons show.  Cancel gives 0 and leaves the fraction.
TEST_F(ArmadoMuro, AbrirComprueba)
{
    armado(2)->error = PANT_ARMADO_NO_CABE;
    BYTE vi0 = 0, vi1 = 0, vd1 = 0;
    bool asignar = false, puntos_ = false;
    std::string cumple1;
    pasos().push_back([&](qdlog d) {
        vi0 = color(d, 14);
        asignar = dlg_ItemVisible(dlg_GetItem(d, 49));
        puntos_ = dlg_ItemVisible(dlg_GetItem(d, 50));
        elige(d, 8, 1);
        vi1 = color(d, 14);
        vd1 = color(d, 28);
        cumple1 = texto(d, 55);
        fraccion = 0.5;   // the caller's value is not the dialog's
        dlg_TerminaDlog(0);
    });
    int16_t r = -1;
    corre(&r);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(vi0, 1);
    EXPECT_EQ(vi1, 12);
    EXPECT_EQ(vd1, 12);
    EXPECT_TRUE(asignar);
    EXPECT_TRUE(puntos_);
    EXPECT_EQ(cumple1, "50.0");   // one decimal
    ASSERT_EQ(listados.size(), 1u);
    EXPECT_EQ(listados[0].first, catalogo_armado(72));
    EXPECT_NE(listados[0].second.find(catalogo_armado(84)), std::string::npos) << listados[0].second;
    EXPECT_NE(listados[0].second.find("Planta 3"), std::string::npos);
    EXPECT_EQ(listados[0].second.find("Planta 1"), std::string::npos);
    EXPECT_EQ(armado(2)->error, PANT_NO_ERROR);
    EXPECT_EQ(fraccion, 0.5);
}

}   // namespace
