// Tests of the column table editor through scripted dialogs on a job whose
// column table is built here: the edit record's counts and sizes, the
// identical-entry rule of add and modify, deleting the last entry of a
// kind, the clear spacing worked by hand and its cells, the size check and
// its colours, a table without tie entries never written, OK on a table
// tied to no file, and Cancel.
#include "dgtarpi.h"
#include "dgestmin.h"
#include "dgtestr.h"

#include "prueba_editores.h"
#include "../../../environment/tests/prueba_pixeles.h"

#include <cmath>
#include <cstdio>

#include "datmater.h"
#include "dxcolor.h"
#include "herram.h"
#include "listaitm.h"
#include "opccalc.h"
#include "popupitm.h"
#include "tabfich.h"
#include "tabgen.h"
#include "velkdir.h"

namespace {

qdlog D() { return dlg_GetDlogPtr(); }
qitem I(int16_t id) { return dlg_GetItem(D(), id); }
// The user types texto into item id and leaves it.
void escribe(int16_t id, const char *texto)
{
    dlg_SetTextoItem(D(), I(id), texto);
    dgtarpi_item(D(), I(id), nullptr);
}
void boton(int16_t id) { dgtarpi_item(D(), I(id), nullptr); }
std::string texto(int16_t id)
{
    const char *t = dlg_GetTextoItem(I(id));
    return t != nullptr ? t : "";
}
void linea(int16_t lista, int16_t lin)
{
    li_SetCeldaActual(I(lista), lin, 3);
    dgtarpi_clic_linea(lista, lin);
}

class Pilares : public PruebaEditores {
protected:
    tabla_armado_t *original_ = nullptr;
    uint16_t d8_ = USHRT_MAX, d16_ = USHRT_MAX, d20_ = USHRT_MAX;   // bar diameters
    uint16_t e8_ = USHRT_MAX;                                       // tie diameter

    void SetUp() override
    {
        PruebaEditores::SetUp();
        d8_ = busca(barras(), 8);
        d16_ = busca(barras(), 16);
        d20_ = busca(barras(), 20);
        e8_ = busca(estribos(), 8);
    }
    void TearDown() override
    {
        if (original_ != nullptr) tab_libera(original_);
        PruebaEditores::TearDown();
    }
    const serie_diametros_t *barras() { return dgtcomun_diametros_tabla(datos(), TABLA_ARM_PILARES, USHRT_MAX); }
    const serie_diametros_t *estribos() { return dgtcomun_diametros_tabla(datos(), TABLA_ESTR_PILARES, USHRT_MAX); }
    static uint16_t busca(const serie_diametros_t *s, double mm)
    {
        for (uint16_t i = 0; s != nullptr && i < s->numDiams; i++)
            if (std::fabs(s->diam[i].diametro_mm - mm) < 1e-9) return i;
        return USHRT_MAX;
    }
    static tab_ent_pil_r_t ent_r(uint8_t esq, uint8_t nx, uint8_t dx, uint8_t ny, uint8_t dy, double x0, double x1,
                                 double y0, double y1)
    {
        tab_ent_pil_r_t e{};
        e.esq = {4, esq};
        e.caraX = {nx, nx ? dx : (uint8_t)0};
        e.caraY = {ny, ny ? dy : (uint8_t)0};
        e.dimXMin = x0;
        e.dimXMax = x1;
        e.dimYMin = y0;
        e.dimYMax = y1;
        return e;
    }
    // The job's column table becomes: bars 16 and 20 mm (tie 8 mm), the
    // rectangular entries r, the circular c, one tie entry of each kind,
    // installed as table numero unless it has none.
    void prepara(const std::vector<tab_ent_pil_r_t> &r, const std::vector<tab_ent_pil_c_t> &c, uint16_t numero,
                 bool estribosR = true)
    {
        ASSERT_NE(datos()->tablaPil, nullptr);
        ASSERT_NE(d16_, USHRT_MAX);
        ASSERT_NE(d20_, USHRT_MAX);
        ASSERT_NE(e8_, USHRT_MAX);
        ASSERT_NE(datos()->opcPil, nullptr);
        datos()->opcPil->recubrimiento_geometrico_estribos = 3.0;
        tabla_armado_t *t = datos()->tablaPil;
        t->numTabla = numero;
        if (t->nombre != nullptr) cad_libera(t->nombre);
        t->nombre = cad_duplica("Pilares de prueba");
        tab_diametros_pil_t &dp = t->diamPil;
        if (dp.indDiamEstr != nullptr) mem_free(dp.indDiamEstr);
        if (dp.diam != nullptr) mem_free(dp.diam);
        dp.numDiamsEstr = 1;
        dp.indDiamEstr = (uint16_t *)mem_calloc(1, sizeof(uint16_t));
        dp.indDiamEstr[0] = e8_;
        dp.numDiams = 2;
        dp.diam = (tab_diam_pil_t *)mem_calloc(2, sizeof(tab_diam_pil_t));
        dp.diam[0] = {d16_, e8_, 0.20};
        dp.diam[1] = {d20_, e8_, 0.25};
        auto pon = [](auto **lista, uint16_t *num, const auto &v) {
            if (*lista != nullptr) mem_free(*lista);
            *lista = nullptr;
            *num = (uint16_t)v.size();
            if (v.empty()) return;
            *lista = (std::remove_reference_t<decltype(**lista)> *)mem_calloc(v.size(), sizeof(**lista));
            for (size_t i = 0; i < v.size(); i++) (*lista)[i] = v[i];
        };
        pon(&t->pil.listaR, &t->pil.numEntradasR, r);
        pon(&t->pil.listaC, &t->pil.numEntradasC, c);
        for (uint16_t i = 0; i < t->pil.numEntradasEstrR; i++) dgtestr_LiberaCercos(&t->pil.listaEstrR[i].disp_cercos);
        for (uint16_t i = 0; i < t->pil.numEntradasEstrC; i++) dgtestr_LiberaCercos(&t->pil.listaEstrC[i].disp_cercos);
        tab_estr_pil_r_t er{};
        er.numBarrasEsq = 4;
        er.dimXMax = er.dimYMax = 1.0;
        // the perimeter hoop
        er.disp_cercos.numCercos = 1;
        er.disp_cercos.cerco = (tab_cerco_t *)mem_calloc(1, sizeof(tab_cerco_t));
        er.disp_cercos.cerco[0].numBarras = 5;
        er.disp_cercos.cerco[0].barra = (uint8_t *)mem_calloc(5, 1);
        for (uint8_t k = 0; k < 5; k++) er.disp_cercos.cerco[0].barra[k] = (uint8_t)(k % 4 + 1);
        tab_estr_pil_c_t ec{};
        ec.numBarras = 6;
        ec.diametroMax = 1.0;
        ec.numCercosTodaSeccion = 1;
        pon(&t->pil.listaEstrR, &t->pil.numEntradasEstrR, std::vector<tab_estr_pil_r_t>{er});
        pon(&t->pil.listaEstrC, &t->pil.numEntradasEstrC, std::vector<tab_estr_pil_c_t>{ec});
        tab_ordena(t, barras());
        for (uint16_t i = 0; i < TAB_MAX_TABLAS; i++) {
            char *f = nombre_fichero(i);
            std::remove(ruta_drive(f).c_str());
            cad_libera(f);
        }
        if (numero != TAB_SIN_NUMERO) {
            ASSERT_TRUE(tabf_guarda(t, numero, norma(), barras(), estribos()));
        }
        if (!estribosR) dgtestr_LiberaCercos(&t->pil.listaEstrR[0].disp_cercos);
        if (!estribosR) pon(&t->pil.listaEstrR, &t->pil.numEntradasEstrR, std::vector<tab_estr_pil_r_t>{});
        if (original_ != nullptr) tab_libera(original_);
        original_ = tab_copia(t);
    }
    char *nombre_fichero(uint16_t i)
    {
        const tabla_armado_t *t = datos()->tablaPil;
        return tabf_nombre_fichero(TABLA_PILARES, 0, 0, i, norma(), t->diamPil.serie, t->diamPil.serieEstr);
    }
    bool instalada_existe(uint16_t n)
    {
        char *f = nombre_fichero(n);
        const bool e = vdir_existe_fichero(f);
        cad_libera(f);
        return e;
    }
    tabla_armado_t *tabla() { return datos()->tablaPil; }
    int16_t edita(const std::vector<std::function<void()>> &pasos)
    {
        return corre(pasos, [&] { return dgtarpi_edita(datos(), norma()); });
    }
    tab_ent_pil_c_t ent_c(uint8_t n, uint8_t d, double d0, double d1) { return {{n, d}, d0, d1}; }
};

// The spacing worked by hand: a 40 cm side, corners 20 mm with an 8 mm tie,
// 3 cm cover, one 16 mm bar a face: r = 0.40 - 2 (0.03 + 0.008) - 2 x 0.020
// = 0.284, (0.284 - 0.016) / 2 = 0.134 m, shown as 13 at the smallest
// size; a face without bars has r itself.  Circular: 8 bars of 16 mm in
// 0.50 m: ((0.50 - 0.076 - 0.016) pi - 8 x 0.016) / 8.
TEST_F(Pilares, SeparacionLibreCalculadaAMano)
{
    prepara({ent_r(0, 2, 0, 0, 0, 0.40, 0.40, 0.40, 0.40)}, {}, TAB_SIN_NUMERO);
    tab_ent_pil_r_t e = ent_r((uint8_t)d20_, 2, (uint8_t)d16_, 0, 0, 0.40, 0.40, 0.40, 0.40);
    double s = 0;
    ASSERT_TRUE(dgtarpi_separacion_r(datos(), &e, FALSO, 0.40, &s));
    EXPECT_NEAR(s, 0.134, 1e-12);
    ASSERT_TRUE(dgtarpi_separacion_r(datos(), &e, CIERTO, 0.40, &s));
    EXPECT_NEAR(s, 0.284, 1e-12);
    tab_ent_pil_c_t c = ent_c(8, (uint8_t)d16_, 0.5, 0.5);
    ASSERT_TRUE(dgtarpi_separacion_c(datos(), &c, 0.50, &s));
    EXPECT_NEAR(s, ((0.50 - 0.076 - 0.016) * 3.141592653589793 - 8 * 0.016) / 8, 1e-12);
    // a side too small for the bars gives 0
    ASSERT_TRUE(dgtarpi_separacion_r(datos(), &e, FALSO, 0.10, &s));
    EXPECT_EQ(s, 0.0);
}

// The cells of a line: bars, area, sizes and the spacings at the smallest
// and the largest size joined with text 821; a corner diameter that is not
// the table's shows "??".
TEST_F(Pilares, CeldasDeLasListas)
{
    prepara({ent_r((uint8_t)d20_, 2, (uint8_t)d16_, 0, 0, 0.40, 0.60, 0.30, 0.40)},
            {ent_c(8, (uint8_t)d16_, 0.30, 0.50)}, TAB_SIN_NUMERO);
    static std::vector<std::string> celdas;
    celdas.clear();
    static uint16_t ajeno;
    ajeno = 0;
    while (ajeno == d16_ || ajeno == d20_) ajeno++;
    static tabla_armado_t **t;
    t = &datos()->tablaPil;
    EXPECT_EQ(edita({[] {
                  for (int16_t c = 0; c < 9; c++) celdas.push_back(dgtarpi_celda(LI_ARMADOS, 0, c));
                  for (int16_t c = 0; c < 6; c++) celdas.push_back(dgtarpi_celda(LI_ARMADOS_CIRCULARES, 0, c));
                  (*t)->pil.listaR[0].esq.indDiam = (uint8_t)ajeno;
                  celdas.push_back(dgtarpi_celda(LI_ARMADOS, 0, 5));
                  dlg_TerminaDlog(0);
              }}),
              0);
    ASSERT_EQ(celdas.size(), 16u);
    const serie_diametros_t *b = barras();
    const std::string n20 = b->diam[d20_].nombre, n16 = b->diam[d16_].nombre;
    EXPECT_EQ(celdas[0], "1");
    EXPECT_EQ(celdas[1], "4" + n20 + "+ 2" + n16);
    char area[16];
    snprintf(area, sizeof area, "%.2f", (4 * b->diam[d20_].area_m2 + 2 * b->diam[d16_].area_m2) * 10000);
    EXPECT_EQ(celdas[2], area);
    EXPECT_EQ(celdas[3], "40");
    EXPECT_EQ(celdas[4], "60");
    const std::string sep = msg_texto(TAB_CATALOGO, 821);
    // 0.134 at 40 cm, 0.234 at 60 cm
    EXPECT_EQ(celdas[5], "13" + sep + "24");
    EXPECT_EQ(celdas[6], "30");
    EXPECT_EQ(celdas[7], "40");
    EXPECT_EQ(celdas[9], "1");
    EXPECT_EQ(celdas[10], "8" + n16);
    EXPECT_EQ(celdas[12], "30");
    EXPECT_EQ(celdas[13], "50");
    EXPECT_EQ(celdas[15], "??");
}

// The face counts of the edit record: 3 ignored, 4 taken, 0 hides the
// diameter and clears it; a circular count of 4 refused, 8 taken.
TEST_F(Pilares, CuentasDeBarras)
{
    prepara({ent_r((uint8_t)d20_, 2, (uint8_t)d16_, 0, 0, 0.40, 0.60, 0.30, 0.40)},
            {ent_c(8, (uint8_t)d16_, 0.30, 0.50)}, TAB_SIN_NUMERO);
    static std::vector<int> v;
    v.clear();
    EXPECT_EQ(edita({[] {
                  escribe(9, "3");
                  v.push_back(dgtarpi_arm_r()->caraX.numBarras);
                  escribe(9, "4");
                  v.push_back(dgtarpi_arm_r()->caraX.numBarras);
                  v.push_back(dlg_ItemVisible(I(25)));
                  escribe(9, "0");
                  v.push_back(dgtarpi_arm_r()->caraX.numBarras);
                  v.push_back(dgtarpi_arm_r()->caraX.indDiam);
                  v.push_back(dlg_ItemVisible(I(25)));
                  v.push_back(std::stoi(texto(9)));
                  boton(36);   // circular
                  v.push_back(dlg_ItemVisible(I(LI_ARMADOS_CIRCULARES)));
                  escribe(9, "4");
                  v.push_back(dgtarpi_arm_c()->barras.numBarras);
                  escribe(9, "10");
                  v.push_back(dgtarpi_arm_c()->barras.numBarras);
                  dlg_TerminaDlog(0);
              }}),
              0);
    EXPECT_EQ(v, (std::vector<int>{2, 4, 1, 0, 0, 0, 0, 1, 8, 10}));
}

// The size rule: with X 30 to 60, a Y maximum of 70 is refused and 50
// taken; a minimum above the maximum is refused; 1000 is the largest size.
TEST_F(Pilares, ReglaDeDimensiones)
{
    prepara({ent_r((uint8_t)d20_, 0, 0, 0, 0, 0.30, 0.60, 0.30, 0.30)}, {ent_c(8, (uint8_t)d16_, 0.30, 0.50)},
            TAB_SIN_NUMERO);
    static std::vector<double> v;
    v.clear();
    EXPECT_EQ(edita({[] {
                  escribe(17, "70");
                  v.push_back(dgtarpi_arm_r()->dimYMax);
                  v.push_back(std::stod(texto(17)));
                  escribe(17, "50");
                  v.push_back(dgtarpi_arm_r()->dimYMax);
                  escribe(14, "65");
                  v.push_back(dgtarpi_arm_r()->dimXMin);
                  escribe(15, "1000");
                  v.push_back(dgtarpi_arm_r()->dimXMax);
                  escribe(15, "1001");
                  v.push_back(dgtarpi_arm_r()->dimXMax);
                  dlg_TerminaDlog(0);
              }}),
              0);
    EXPECT_EQ(v, (std::vector<double>{0.30, 30, 0.50, 0.30, 10.0, 10.0}));
}

// Add refuses an entry identical within 1e-6 with text 368 naming its line;
// modify on the line that is itself identical is taken; a new entry is
// added, sorted and marks the table modified; deleting the last circular
// entry keeps the edit record and OK then refuses with 1554; Cancel gives
// the job its table as it was.
TEST_F(Pilares, AnyadirModificarYBorrar)
{
    prepara({ent_r((uint8_t)d20_, 0, 0, 0, 0, 0.30, 0.60, 0.30, 0.30),
             ent_r((uint8_t)d20_, 2, (uint8_t)d16_, 2, (uint8_t)d16_, 0.30, 0.60, 0.30, 0.40)},
            {ent_c(8, (uint8_t)d16_, 0.30, 0.50)}, TAB_SIN_NUMERO);
    static std::vector<int> v;
    v.clear();
    static tabla_armado_t **t;
    t = &datos()->tablaPil;
    EXPECT_EQ(edita({[] {
                  linea(LI_ARMADOS, 1);
                  escribe(15, "60.00001");   // within 1e-6 of 0.60 m once divided
                  boton(19);
                  v.push_back((*t)->pil.numEntradasR);
                  boton(20);
                  v.push_back(dgtarpi_modificada());
                  escribe(15, "80");
                  boton(19);
                  v.push_back((*t)->pil.numEntradasR);
                  v.push_back(dgtarpi_modificada());
                  boton(36);
                  linea(LI_ARMADOS_CIRCULARES, 0);
                  boton(21);
                  v.push_back((*t)->pil.numEntradasC);
                  v.push_back(dgtarpi_arm_c()->barras.numBarras);
                  v.push_back(dlg_ItemVisible(I(32)));
                  GuionPrueba::clic_id(0);
              },
              [] {},
              [] {},
              [] {
                  v.push_back(D() != nullptr && D()->id == DGTARPI_DIALOGO);
                  dlg_TerminaDlog(0);
              }}),
              0);
    EXPECT_EQ(v, (std::vector<int>{2, 1, 3, 1, 0, 8, 0, 1}));
    EXPECT_EQ(cajas_con(368), 1);
    EXPECT_EQ(cajas_con(1554), 1);
    EXPECT_TRUE(tab_iguales(tabla(), original_));
}

// The size check: 45 x 30 colours 10 every line whose ranges hold it; 30
// cannot go below 31 nor 31 above 30; a spacing column is 12 when the
// spacing at the smallest size is under 20 mm or the largest above 0.35 m,
// and a bar cell 11 when both faces have the same bars.
TEST_F(Pilares, ComprobacionYColores)
{
    prepara({ent_r((uint8_t)d20_, 2, (uint8_t)d16_, 2, (uint8_t)d16_, 0.40, 0.50, 0.30, 0.40),
             ent_r((uint8_t)d20_, 0, 0, 0, 0, 0.20, 0.30, 0.20, 0.30),
             ent_r((uint8_t)d20_, 0, 0, 2, (uint8_t)d16_, 0.30, 1.00, 0.30, 0.30)},
            {ent_c(8, (uint8_t)d16_, 0.30, 0.50)}, TAB_SIN_NUMERO);
    static std::vector<int> v;
    v.clear();
    static tabla_armado_t **t;
    t = &datos()->tablaPil;
    EXPECT_EQ(edita({[] {
                  // the lines in table order after the sort
                  auto linea_de = [](double xmin) {
                      for (uint16_t i = 0; i < (*t)->pil.numEntradasR; i++)
                          if (std::fabs((*t)->pil.listaR[i].dimXMin - xmin) < 1e-9) return (int16_t)i;
                      return (int16_t)-1;
                  };
                  const int16_t a = linea_de(0.40), b = linea_de(0.20), c = linea_de(0.30);
                  v.push_back(dgtarpi_color_celda(LI_ARMADOS, a, 1));
                  v.push_back(dgtarpi_color_celda(LI_ARMADOS, a, 3));
                  v.push_back(dgtarpi_color_celda(LI_ARMADOS, b, 5));   // 0.184 .. 0.284
                  v.push_back(dgtarpi_color_celda(LI_ARMADOS, c, 5));   // up to 0.884: above 0.35
                  dlg_MarcaItem(I(27), CIERTO);
                  boton(27);
                  v.push_back(dlg_ItemVisible(I(31)));
                  escribe(30, "45");
                  escribe(31, "50");   // above item 30: refused
                  v.push_back(std::stoi(texto(31)));
                  escribe(31, "30");
                  escribe(30, "20");   // below item 31: refused
                  v.push_back(std::stoi(texto(30)));
                  v.push_back(dgtarpi_color_celda(LI_ARMADOS, a, 3));
                  v.push_back(dgtarpi_color_celda(LI_ARMADOS, b, 3));
                  v.push_back(dgtarpi_color_celda(LI_ARMADOS, c, 3));
                  boton(36);
                  v.push_back(dlg_ItemVisible(I(31)));
                  v.push_back(dgtarpi_color_celda(LI_ARMADOS_CIRCULARES, 0, 0));
                  dlg_TerminaDlog(0);
              }}),
              0);
    EXPECT_EQ(v, (std::vector<int>{11, -1, -1, 12, 1, 0, 45, 10, -1, 10, 0, 10}));
}

// The colours on the screen: inside known cells of the drawn list, colour
// 11 behind the bars of a line with equal faces, 12 behind a spacing out of
// range, 10 behind every cell of a line that holds the size checked.
TEST_F(Pilares, ColoresEnPantalla)
{
    prepara({ent_r((uint8_t)d20_, 2, (uint8_t)d16_, 2, (uint8_t)d16_, 0.40, 0.50, 0.30, 0.40),
             ent_r((uint8_t)d20_, 0, 0, 0, 0, 0.30, 1.00, 0.20, 0.25)},
            {ent_c(8, (uint8_t)d16_, 0.30, 0.50)}, TAB_SIN_NUMERO);
    static std::vector<int> n;
    n.clear();
    static tabla_armado_t **t;
    t = &datos()->tablaPil;
    EXPECT_EQ(edita({[] {
                  int16_t caras = 0, ancha = 1;
                  if ((*t)->pil.listaR[0].caraX.numBarras == 0) std::swap(caras, ancha);
                  dlg_MarcaItem(I(27), CIERTO);
                  boton(27);
                  escribe(30, "45");
                  escribe(31, "30");
                  qlista l = li_Lista(I(LI_ARMADOS));
                  li_SetCeldaActual(I(LI_ARMADOS), ancha, 3);
                  VistaDialogo v(D());
                  rect16_t c;
                  li_RectCeldaDlg(l, caras, 1, &c);
                  n.push_back(v.cuenta(c, pal_Color(11)));
                  li_RectCeldaDlg(l, ancha, 5, &c);
                  n.push_back(v.cuenta(c, pal_Color(12)));
                  li_RectCeldaDlg(l, caras, 4, &c);
                  n.push_back(v.cuenta(c, pal_Color(10)));
                  li_RectCeldaDlg(l, ancha, 4, &c);
                  n.push_back(v.cuenta(c, pal_Color(10)));
                  dlg_TerminaDlog(0);
              }}),
              0);
    ASSERT_EQ(n.size(), 4u);
    EXPECT_GT(n[0], 20);
    EXPECT_GT(n[1], 20);
    EXPECT_GT(n[2], 20);
    EXPECT_EQ(n[3], 0);
}

// A table without rectangular tie entries is never written: OK shows 1553
// and keeps the dialog open, and its installed file stays as it was
// (mended).
TEST_F(Pilares, GuardarSoloTablasCompletas)
{
    prepara({ent_r((uint8_t)d20_, 2, (uint8_t)d16_, 0, 0, 0.30, 0.60, 0.30, 0.30)},
            {ent_c(8, (uint8_t)d16_, 0.30, 0.50)}, 7, false);
    ASSERT_TRUE(instalada_existe(7));
    char *f0 = nombre_fichero(7);
    const std::string antes = lee(ruta_drive(f0));
    cad_libera(f0);
    static std::vector<int> v;
    v.clear();
    cajas_botones = {0, 0};
    EXPECT_EQ(edita({[] {
                  escribe(15, "80");
                  boton(19);
                  GuionPrueba::clic_id(0);
              },
              [] {},
              [] {
                  v.push_back(D() != nullptr && D()->id == DGTARPI_DIALOGO);
                  dlg_TerminaDlog(0);
              }}),
              0);
    EXPECT_EQ(v, (std::vector<int>{1}));
    EXPECT_EQ(cajas_con(1553), 1);
    EXPECT_EQ(cajas_con(369), 0);
    f0 = nombre_fichero(7);
    EXPECT_EQ(lee(ruta_drive(f0)), antes);
    cad_libera(f0);

    // a table tied to no installed file: OK keeps the added entry, no question
    prepara({ent_r((uint8_t)d20_, 2, (uint8_t)d16_, 0, 0, 0.30, 0.60, 0.30, 0.30)},
            {ent_c(8, (uint8_t)d16_, 0.30, 0.50)}, TAB_SIN_NUMERO);
    cajas_mostradas.clear();
    EXPECT_EQ(edita({[] {
                  escribe(15, "80");
                  boton(19);
                  dlg_TerminaDlog(1);
              }}),
              1);
    EXPECT_EQ(cajas_con(369), 0);
    EXPECT_EQ(tabla()->pil.numEntradasR, 2);
}

// OK on a changed installed table: Yes to the question writes it, and the
// column reader takes the file back without a correction.
TEST_F(Pilares, AceptarGuardaLaTablaInstalada)
{
    prepara({ent_r((uint8_t)d20_, 2, (uint8_t)d16_, 0, 0, 0.30, 0.60, 0.30, 0.30)},
            {ent_c(8, (uint8_t)d16_, 0.30, 0.50)}, 7);
    cajas_botones = {0};   // Yes
    EXPECT_EQ(edita({[] {
                         escribe(15, "80");
                         boton(19);
                         GuionPrueba::clic_id(0);
                     },
                     [] {}}),
              1);
    EXPECT_EQ(cajas_con(369), 1);
    EXPECT_EQ(tabla()->pil.numEntradasR, 2);
    char *f = nombre_fichero(7);
    FILE *fp = fopen(ruta_drive(f).c_str(), "rb");
    cad_libera(f);
    ASSERT_NE(fp, nullptr);
    BOOL corregida = CIERTO;
    tabla_armado_t *leida = tabf_lee_texto(fp, TABLA_PILARES, 0, 0, barras(), tabla()->diamPil.serieEstr,
                                           estribos(), &corregida);
    fclose(fp);
    ASSERT_NE(leida, nullptr);
    EXPECT_FALSE(corregida);
    EXPECT_EQ(leida->pil.numEntradasR, 2);
    tab_libera(leida);
}

// The selection group's store of a new table refuses a table without
// rectangular tie entries too (1553), and no file is written.
TEST_F(Pilares, GuardarComoNuevaSoloTablasCompletas)
{
    prepara({ent_r((uint8_t)d20_, 2, (uint8_t)d16_, 0, 0, 0.30, 0.60, 0.30, 0.30)},
            {ent_c(8, (uint8_t)d16_, 0.30, 0.50)}, TAB_SIN_NUMERO, false);
    EXPECT_EQ(edita({[] {
                         escribe(4, "Nueva de pilares");
                         boton(6);
                     },
                     [] {},
                     [] { dlg_TerminaDlog(0); }}),
              0);
    EXPECT_EQ(cajas_con(1553), 1);
    for (uint16_t i = 0; i < TAB_MAX_TABLAS; i++) EXPECT_FALSE(instalada_existe(i)) << i;
}

// The diameters button: taking the 16 mm bar off the table (and Yes to the
// question naming it, used by the entries) deletes every entry that uses it
// in a group with bars, keeps the others, refills the caption and marks the
// table modified.
TEST_F(Pilares, DiametrosQuitadosBorranSusEntradas)
{
    prepara({ent_r((uint8_t)d20_, 2, (uint8_t)d16_, 0, 0, 0.30, 0.60, 0.30, 0.30),
             ent_r((uint8_t)d20_, 0, 0, 0, 0, 0.30, 0.60, 0.30, 0.30)},
            {ent_c(8, (uint8_t)d16_, 0.30, 0.50), ent_c(8, (uint8_t)d20_, 0.30, 0.50)}, TAB_SIN_NUMERO);
    static std::vector<int> v;
    static std::string rotulo;
    v.clear();
    cajas_botones = {0};   // Yes to 300
    EXPECT_EQ(edita({[] { boton(33); },
                     [] {
                         // the diameters dialog: rows 12, 14, 16 ... mm; 16 off
                         const int16_t caja16 = 2 + 6 * 2;
                         qitem c = I(caja16);
                         dlg_MarcaItem(c, FALSO);
                         dgestmin_item(D(), c, nullptr);
                         GuionPrueba::clic_id(0);
                     },
                     [] {},
                     [] {},
                     [] {
                         v.push_back(D() != nullptr && D()->id == DGTARPI_DIALOGO);
                         v.push_back(dgtarpi_modificada());
                         rotulo = texto(33);
                         dlg_TerminaDlog(1);
                     }}),
              1);
    EXPECT_EQ(v, (std::vector<int>{1, 1}));
    EXPECT_EQ(cajas_con(300), 1);
    const tabla_armado_t *t = tabla();
    ASSERT_EQ(t->pil.numEntradasR, 1);
    EXPECT_EQ(t->pil.listaR[0].caraX.numBarras, 0);
    ASSERT_EQ(t->pil.numEntradasC, 1);
    EXPECT_EQ(t->pil.listaC[0].barras.indDiam, d20_);
    ASSERT_EQ(t->diamPil.numDiams, 1);
    EXPECT_EQ(t->diamPil.diam[0].indDiam, d20_);
    EXPECT_EQ(rotulo.find(barras()->diam[d16_].nombre, std::string(msg_texto(TAB_CATALOGO, 371)).size()),
              std::string::npos);
}

// The ties button opens the tie layout editor on the current kind; a tie
// entry added there and kept with OK marks the column table modified.
TEST_F(Pilares, EstribosDesdeLaTabla)
{
    prepara({ent_r((uint8_t)d20_, 2, (uint8_t)d16_, 0, 0, 0.30, 0.60, 0.30, 0.30)},
            {ent_c(8, (uint8_t)d16_, 0.30, 0.50)}, TAB_SIN_NUMERO);
    static std::vector<int> v;
    v.clear();
    static tabla_armado_t **t;
    t = &datos()->tablaPil;
    EXPECT_EQ(edita({[] {
                         v.push_back(dlg_ItemVisible(I(32)));
                         boton(32);
                     },
                     [] {
                         v.push_back(D() != nullptr && D()->id == DGTESTR_DIALOGO);
                         dgtestr_item(D(), dlg_GetItem(D(), 17), nullptr);   // a new tie entry
                         dlg_TerminaDlog(1);
                     },
                     [] {
                         v.push_back(D() != nullptr && D()->id == DGTARPI_DIALOGO);
                         v.push_back(dgtarpi_modificada());
                         v.push_back((*t)->pil.numEntradasEstrR);
                         dlg_TerminaDlog(0);
                     }}),
              0);
    EXPECT_EQ(v, (std::vector<int>{1, 1, 1, 1, 2}));
    EXPECT_TRUE(tab_iguales(tabla(), original_));
}

// Answering No to the save question on OK keeps the dialog open; Cancel
// then leaves the job's table as it was on opening.
TEST_F(Pilares, NoAGuardarYCancelar)
{
    prepara({ent_r((uint8_t)d20_, 2, (uint8_t)d16_, 0, 0, 0.30, 0.60, 0.30, 0.30)},
            {ent_c(8, (uint8_t)d16_, 0.30, 0.50)}, 3);
    static std::vector<int> v;
    v.clear();
    cajas_botones = {1};   // No
    EXPECT_EQ(edita({[] {
                  linea(LI_ARMADOS, 0);
                  li_SetCeldaActual(I(LI_ARMADOS), 0, 4);
                  dgtarpi_cambia_celda(LI_ARMADOS, 0, 4, "55");
                  dgtarpi_cambia_celda(LI_ARMADOS, 0, 3, "70");   // min above max: refused
                  v.push_back((int)std::lround(dgtarpi_celda(LI_ARMADOS, 0, 4)[0] == '5' ? 55 : 0));
                  v.push_back(std::stoi(dgtarpi_celda(LI_ARMADOS, 0, 3)));
                  GuionPrueba::clic_id(0);
              },
              [] {},
              [] {
                  v.push_back(D() != nullptr && D()->id == DGTARPI_DIALOGO);
                  dlg_TerminaDlog(0);
              }}),
              0);
    EXPECT_EQ(v, (std::vector<int>{55, 30, 1}));
    EXPECT_EQ(cajas_con(369), 1);
    EXPECT_TRUE(tab_iguales(tabla(), original_));
}

}   // namespace
