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
#include "control.h"
#include "ctlcompu.h"
#include "dxcolor.h"
#include "escalas.h"
#include "mui.h"
#include "vplan.h"
#include "zonas.h"
#include "dlginfo.h"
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
bool s_bloquea_borrado = false;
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
    if (s_bloquea_borrado) {
        // a folder in the file's place, not empty: the delete cannot succeed
        char *r = opath_fichero_tmp("\\OBRA1", "LISTADO.TMP");
        vdir_remove(r);
        std::string dentro = std::string(r) + "\\X";
        vdir_crea_ruta(dentro.c_str(), CIERTO);
        FILE *x = lc_fopen(dentro.c_str(), "wb", "prueba", __LINE__);
        lc_fclose(x);
        cad_libera(r);
    }
    dlg_TerminaDlog(1);
    return 0;
}

// The question boxes, answered in order by their keys (0 yes: Enter, 1
// no: Escape); each box counted once.
std::vector<int16_t> s_respuestas;
int s_preguntas = 0;
std::string s_textos;
qdlog s_ultima_caja = nullptr;
int16_t responde(qdlog d, qevt)
{
    if (d == s_ultima_caja || s_respuestas.empty()) return 1;
    s_ultima_caja = d;
    s_preguntas++;
    for (qitem it = d->primerItem; it != nullptr; it = it->siguiente)
        if (di_TextoDeItem(it) != nullptr) s_textos += std::string(di_TextoDeItem(it)) + "|";
    plat_entrada_tecla(s_respuestas.front() == 0 ? PLAT_VK_RETURN : PLAT_VK_ESCAPE);
    s_respuestas.erase(s_respuestas.begin());
    return 1;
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
        di_PonObservador(responde, nullptr);
        s_respuestas.clear();
        s_preguntas = 0;
        s_textos.clear();
        s_ultima_caja = nullptr;
        s_obra = &obra;
        s_listados = &listados;
        s_bloquea_borrado = false;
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
        di_PonObservador(nullptr, nullptr);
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

// A thickness typed equal within 0.0001 goes nowhere; 0.05 + 0.04 is
// refused with text 130 and the old value comes back; 0.06 + 0.04 goes to
// the job for floor 1, and the piece is checked again.
TEST_F(ArmadoMuro, EspesoresYSusLimites)
{
    obra.espesores[1] = {0.15, 0.04};
    std::string tras_rechazo, tras_igual;
    pasos().push_back([&](qdlog d) {
        dlg_MarcaItem(dlg_GetItem(d, 9), FALSO);   // no designs: the checks only
        qitem izq = dlg_GetItem(d, 12);
        ctl_SetValorUnidades(d, izq, 0.15004, 18, 5);
        pulsa(d, 12);
        tras_igual = texto(d, 12);
        ctl_SetValorUnidades(d, izq, 0.05, 18, 3);
        pulsa(d, 12);
        tras_rechazo = texto(d, 12);
        ctl_SetValorUnidades(d, izq, 0.06, 18, 3);
        pulsa(d, 12);
        dlg_TerminaDlog(0);
    });
    int16_t r = -1;
    const std::string m = corre(&r);
    EXPECT_NE(m.find(catalogo_armado(130)), std::string::npos) << m;
    ASSERT_EQ(obra.guardados.size(), 1u);
    EXPECT_EQ(obra.guardados[0].first, 1);
    EXPECT_NEAR(obra.guardados[0].second.izq, 0.06, 1e-9);
    EXPECT_NEAR(obra.guardados[0].second.der, 0.04, 1e-9);
    EXPECT_EQ(tras_rechazo, tras_igual);
}

// Two legs on a piece without ties whose vertical-bar spacings are 0.15
// and 0.20 (not multiples): the horizontal tie spacing becomes 0.20, the
// vertical one the larger horizontal-bar spacing, the diameter the list's
// first; the tie items show only with legs.
TEST_F(ArmadoMuro, EstribosUtilizablesAlPonerRamas)
{
    armado(0)->caraIzq.separacionV = 0.15;
    armado(0)->caraDer.separacionV = 0.20;
    armado(0)->caraDer.separacionH = 0.25;
    bool antes = true, despues = false;
    pasos().push_back([&](qdlog d) {
        antes = dlg_ItemVisible(dlg_GetItem(d, 42));
        elige(d, 40, 2);
        despues = dlg_ItemVisible(dlg_GetItem(d, 42)) && dlg_ItemVisible(dlg_GetItem(d, 47));
        dlg_TerminaDlog(0);
    });
    int16_t r = -1;
    corre(&r);
    EXPECT_FALSE(antes);
    EXPECT_TRUE(despues);
    EXPECT_EQ(armado(0)->numRamas, 2);
    EXPECT_NEAR(armado(0)->sepHTrans, 0.20, 1e-12);
    EXPECT_NEAR(armado(0)->sepVTrans, 0.25, 1e-12);
    EXPECT_EQ(armado(0)->indDiamTrans, D8);
}

// Assignment of thickness and reinforcement from floor 1 to floors 2 and
// 3, which the job refuses for floor 3: text 154 names it, its
// reinforcement is still copied.  In the mode the editing items are off, a
// click on the piece shown does nothing, and the mode ends with the apply.
TEST_F(ArmadoMuro, AsignarConUnaPlantaQueLaObraRechaza)
{
    obra.espesores[1] = {0.20, 0.15};
    obra.rechaza = {3};
    for (cara2d_t *c : {&armado(0)->caraIzq, &armado(0)->caraDer}) *c = cara2d_t{D10, 0.15, D16, 0.15};
    bool aceptar_en_modo = true, aceptar_despues = false;
    std::string indicacion;
    pasos().push_back([&](qdlog d) {
        dlg_MarcaItem(dlg_GetItem(d, 9), FALSO);
        plat_entrada_tecla(PLAT_VK_RETURN);   // dialog 2: both
        pulsa(d, 49);
        aceptar_en_modo = dlg_ItemHabilitado(dlg_GetItem(d, 0));
        indicacion = texto(d, 58);
        dgarmur_raton_plano(2, 1.5, CIERTO);   // the piece shown: nothing
        dgarmur_raton_plano(2, 4.5, CIERTO);
        dgarmur_raton_plano(2, 7.5, CIERTO);
        pulsa(d, 49);
        aceptar_despues = dlg_ItemHabilitado(dlg_GetItem(d, 0));
        dlg_TerminaDlog(0);
    });
    int16_t r = -1;
    const std::string m = corre(&r);
    EXPECT_FALSE(aceptar_en_modo);
    EXPECT_TRUE(aceptar_despues);
    EXPECT_EQ(indicacion, catalogo_armado(150));
    EXPECT_NE(m.find(catalogo_armado(154) + " Planta 3"), std::string::npos) << m;
    EXPECT_EQ(m.find("Planta 2"), std::string::npos) << m;
    ASSERT_EQ(obra.guardados.size(), 1u);
    EXPECT_EQ(obra.guardados[0].first, 2);
    EXPECT_NEAR(obra.guardados[0].second.izq, 0.20, 1e-12);
    for (uint32_t i : {1u, 2u}) {
        EXPECT_EQ(armado(i)->caraIzq.indDiamV, D16) << i;
        EXPECT_NEAR(armado(i)->caraDer.separacionV, 0.15, 1e-12) << i;
    }
}

// Points mode: the failing point nearest to the origin is selected first;
// a click halfway between the two failing points takes the first (lower
// index) one, already selected, and lists it (text 173); a click near the
// second selects it.  Cancel leaves the mode and keeps the dialog open.
TEST_F(ArmadoMuro, ModoPuntos)
{
    bool en_modo = false, abierto = false, aceptar = false;
    pasos().push_back([&](qdlog d) {
        pulsa(d, 50);
        en_modo = !dlg_ItemHabilitado(dlg_GetItem(d, 0)) && texto(d, 58) == catalogo_armado(164);
        dgarmur_raton_plano(2, 4, CIERTO);
        dgarmur_raton_plano(2.9, 4.1, CIERTO);
        abierto = dlg_TerminaDlog(0) == 0;
        aceptar = dlg_ItemHabilitado(dlg_GetItem(d, 0));
        dlg_TerminaDlog(0);
    });
    int16_t r = -1;
    corre(&r);
    EXPECT_TRUE(en_modo);
    EXPECT_TRUE(abierto);
    EXPECT_TRUE(aceptar);
    ASSERT_EQ(listados.size(), 1u);
    EXPECT_EQ(listados[0].first, catalogo_armado(173));
    EXPECT_NE(listados[0].second.find("Planta 2"), std::string::npos) << listados[0].second;
}

// The tooltips of a piece without ties and of one with two legs.
TEST_F(ArmadoMuro, TextoDeAyudaDeUnaPieza)
{
    armado(1)->numRamas = 2;
    armado(1)->indDiamTrans = D8;
    armado(1)->sepHTrans = 0.40;
    armado(1)->sepVTrans = 0.20;
    std::string sin, con;
    pasos().push_back([&](qdlog) {
        char *t = dgarmur_texto_ayuda_pieza(0);
        sin = t;
        cad_libera(t);
        t = dgarmur_texto_ayuda_pieza(1);
        con = t;
        cad_libera(t);
        dlg_TerminaDlog(0);
    });
    int16_t r = -1;
    corre(&r);
    const std::string caras =
        "Cara izq.:               Espesor: 0.15 m\n"
        "                 Armado vertical: D12 c/ 20 cm\n"
        "               Armado horizontal: D12 c/ 20 cm\n"
        "\n"
        "Cara der.:               Espesor: 0.15 m\n"
        "                 Armado vertical: D12 c/ 20 cm\n"
        "               Armado horizontal: D12 c/ 20 cm\n"
        "\n";
    EXPECT_EQ(sin, "Planta 1\n\n" + caras + " Estribos:                 Ramas: 0");
    EXPECT_EQ(con, "Planta 2\n\n" + caras +
                       " Estribos:                 Ramas: 2\n"
                       "                        Di\xA0metro: D8\n"
                       "             Separaci\xA2n vertical: 20 cm\n"
                       "           Separaci\xA2n horizontal: 40 cm");
}

// Accept with a failing piece asks 111 / 112: No keeps the dialog open;
// yes goes on to 144 / 112 (the piece complies on half its area), and yes
// again closes with 1, the fraction going back to the caller.
TEST_F(ArmadoMuro, AceptarPregunta)
{
    bool abierto = false;
    pasos().push_back([&](qdlog) {
        s_respuestas = {1};
        abierto = dlg_TerminaDlog(1) == 0;
    });
    pasos().push_back([&](qdlog) {
        s_respuestas = {0, 0};
        dlg_TerminaDlog(1);
    });
    int16_t r = -1;
    corre(&r);
    EXPECT_TRUE(abierto);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(s_preguntas, 3);   // 111 / 112 twice, then 144 / 112
    const std::string q1 = catalogo_armado(111) + " " + catalogo_armado(112) + "|";
    const std::string q2 = catalogo_armado(144) + " " + catalogo_armado(112) + "|";
    EXPECT_EQ(s_textos, q1 + q1 + q2);
    EXPECT_EQ(fraccion, 0.95);
}

// With every piece complying over all but 7e-12 of its area the dialog
// closes with 1 and no question.

TEST_F(ArmadoMuro, AceptarSinPreguntaAlLimite)
{
    for (uint32_t i = 0; i < 3; i++) {
        const array_t *ns = (const array_t *)arr_GetPuntero(puntos, i);
        for (uint32_t k = 0; k < arr_GetNumElementos(ns); k++) {
            nudo_muro *n = (nudo_muro *)arr_GetPuntero(ns, k);
            n->area = 1e6;
            arr_SetDouble(n->esfuerzos, 0, 5.0);
            if (i == 0 && k == 0) {
                n->area = 2e-5;
                arr_SetDouble(n->esfuerzos, 0, 50.0);
            }
        }
    }
    fraccion = 0.9;
    double factor = 0;
    pasos().push_back([&](qdlog) {
        factor = armado(0)->factor_cumplimiento;
        dlg_TerminaDlog(1);
    });
    int16_t r = -1;
    corre(&r);
    EXPECT_EQ(r, 1);
    EXPECT_LT(factor, 1.0);
    EXPECT_GT(factor, 0.9999999999);
    EXPECT_EQ(fraccion, 0.9);
}

// The wall listing (text 139) names every floor, and LISTADO.TMP is gone
// once its box is closed.
TEST_F(ArmadoMuro, ListadoDelMuro)
{
    pasos().push_back([&](qdlog d) {
        pulsa(d, 2);
        dlg_TerminaDlog(0);
    });
    int16_t r = -1;
    corre(&r);
    ASSERT_EQ(listados.size(), 1u);
    EXPECT_EQ(listados[0].first, catalogo_armado(139));
    for (const char *p : {"Planta 1", "Planta 2", "Planta 3", "M1"})
        EXPECT_NE(listados[0].second.find(p), std::string::npos) << p << "\n" << listados[0].second;
    char *ruta = opath_fichero_tmp("\\OBRA1", "LISTADO.TMP");
    EXPECT_FALSE(vdir_existe_fichero(ruta));
    cad_libera(ruta);
}

// A LISTADO.TMP that cannot be deleted is reported by name and the dialog
// goes on: the user's job is never given up for it.
TEST_F(ArmadoMuro, ListadoQueNoSePuedeBorrar)
{
    s_bloquea_borrado = true;
    bool sigue = false;
    pasos().push_back([&](qdlog d) {
        pulsa(d, 2);
        sigue = true;
        dlg_TerminaDlog(0);
    });
    int16_t r = -1;
    const std::string m = corre(&r);
    EXPECT_TRUE(sigue);
    EXPECT_EQ(r, 0);
    EXPECT_NE(m.find("LISTADO.TMP"), std::string::npos) << m;
    EXPECT_NE(m.find("No se ha podido borrar"), std::string::npos) << m;
}

// The plan view at known places: the piece shown in colour 11, the others
// in 3, a failing point's square hatched and outlined in 12 (its centre
// keeps the piece's colour between the stripes); in assignment mode a
// piece equal to the one shown is 11, a marked one 14.
TEST_F(ArmadoMuro, VistaEnPlantaPorPixeles)
{
    armado(2)->caraIzq.separacionH = 0.25;   // piece 2 differs from piece 0, piece 1 does not
    std::vector<plat_color_t> antes, marcada;
    pasos().push_back([&](qdlog d) {
        auto en = [&](double x, double y) {
            mui_t *ui = ctl_PlanoDeItem(dlg_GetItem(d, 6))->ui;
            mui_estado_t g;
            mui_ActivaEscala(ui, &g);
            e0_PuntoAPixels(&x, &y);
            mui_RestauraEscala(vplan_salida_pantalla_actual(), &g);
            return prueba_pixel_dialogo(d, (int)std::lround(x), (int)std::lround(d_YSIZE() - 1 - y));
        };
        // piece 0 away from its points, piece 2, the outline of piece 1's first point (1, 4)
        const double h = std::sqrt(3.0) / 2.0;
        antes = {en(2.0, 2.6), en(2.0, 8.6), en(1.0 - h, 4.0 + 0.3)};
        dlg_MarcaItem(dlg_GetItem(d, 9), FALSO);
        plat_entrada_tecla(PLAT_VK_RETURN);   // dialog 2: both
        pulsa(d, 49);
        dgarmur_raton_plano(2.0, 8.5, CIERTO);   // piece 2 marked
        marcada = {en(2.0, 8.6), en(2.0, 5.6)};
        dlg_TerminaDlog(0);   // leaves the mode
        dlg_TerminaDlog(0);
    });
    int16_t r = -1;
    corre(&r);
    ASSERT_EQ(antes.size(), 3u);
    EXPECT_EQ(antes[0], pal_Color(11));
    EXPECT_EQ(antes[1], pal_Color(3));
    EXPECT_EQ(antes[2], pal_Color(12));
    ASSERT_EQ(marcada.size(), 2u);
    EXPECT_EQ(marcada[0], pal_Color(14));
    EXPECT_EQ(marcada[1], pal_Color(11));   // equal to the piece shown
}

// A wall of one piece that complies everywhere: no assignment button and
// no points button.
TEST_F(ArmadoMuro, UnaPiezaQueCumpleSinBotonesDeModo)
{
    for (uint32_t i = 2; i >= 1; i--) {
        armado2d_Libera(armado(i));
        arr_BorrarPuntero(armados, i);
        arr_DestruirPunteros((array_t *)arr_GetPuntero(puntos, i), esftrian_libera_nudo);
        arr_BorrarPuntero(puntos, i);
        arr_DestruirPunteros((array_t *)arr_GetPuntero(puntosMuros, i), [](void *q) { arr_Destruir((array_t *)q); });
        arr_BorrarPuntero(puntosMuros, i);
        arr_BorrarUShort(hormigones, i);
    }
    bool asignar = true, puntos_ = true;
    pasos().push_back([&](qdlog d) {
        asignar = dlg_ItemVisible(dlg_GetItem(d, 49));
        puntos_ = dlg_ItemVisible(dlg_GetItem(d, 50));
        dlg_TerminaDlog(0);
    });
    int16_t r = -1;
    corre(&r);
    EXPECT_FALSE(asignar);
    EXPECT_FALSE(puntos_);
}

// Per-piece arrays of unequal lengths: reported, no dialog, 0.
TEST_F(ArmadoMuro, ArraysDesigualesNoAbren)
{
    arr_AnyadirUShort(hormigones, 0);
    bool abierto = false;
    pasos().push_back([&](qdlog) {
        abierto = true;
        dlg_TerminaDlog(0);
    });
    int16_t r = -1;
    prueba_informes([&] { r = dgarmur_edita_armado_muro(&m); });
    EXPECT_EQ(r, 0);
    EXPECT_FALSE(abierto);
    pasos().clear();
}

}   // namespace
