// Tests of the montage and stirrup-holder table editor: spacings worked by
// hand and their cells and colours, the current row and its buttons, the
// width cells, installed tables loaded, rewritten and made anew, and what
// accept and cancel leave in the beam series.
#include "dgarmon.h"

#include "../../../tables/dialogos/tests/prueba_editores.h"

#include <cmath>
#include <cstring>

#include "datmater.h"
#include "dgestmin.h"
#include "herram.h"
#include "listaitm.h"
#include "popupitm.h"
#include "tablamon.h"
#include "tabgen.h"
#include "velkdir.h"

namespace {

qdlog D() { return dlg_GetDlogPtr(); }
qitem I(int16_t id) { return dlg_GetItem(D(), id); }
void escribe(int16_t id, const char *t)
{
    dlg_SetTextoItem(D(), I(id), t);
    dgarmon_item(D(), I(id), nullptr);
}
void pulsa(int16_t id) { dgarmon_item(D(), I(id), nullptr); }

class Montaje : public PruebaEditores {
protected:
    static inline tabla_armado_t **s_slot = nullptr;
    static inline uint8_t s_d10 = 0, s_d12 = 0;
    tabla_armado_t *original_ = nullptr;

    void SetUp() override
    {
        PruebaEditores::SetUp();
        s_slot = dgtcomun_tabla_tipo(datos(), TABLA_ARM_MONTAJE_NORMALES, 0);
        ASSERT_NE(s_slot, nullptr);
        ASSERT_NE(*s_slot, nullptr);
        const serie_diametros_t *s = barras();
        for (uint16_t i = 0; i < s->numDiams; i++) {
            if (s->diam[i].diametro_mm == 10) s_d10 = (uint8_t)i;
            if (s->diam[i].diametro_mm == 12) s_d12 = (uint8_t)i;
        }
        ASSERT_EQ(s->diam[s_d12].diametro_mm, 12);
        ASSERT_NE(dtmin_PosDiametro(&(*s_slot)->diamPil, s_d12), USHRT_MAX);
        ASSERT_NE(dtmin_PosDiametro(&(*s_slot)->diamPil, s_d10), USHRT_MAX);
        (*s_slot)->numTabla = TAB_SIN_NUMERO;   // an own table unless a test installs one
        pon_filas({{2, s_d12, 0.30, 0.30}, {1, s_d10, 0.20, 0.40}});
    }
    void TearDown() override
    {
        if (original_ != nullptr) tab_libera(original_);
        PruebaEditores::TearDown();
    }
    const serie_diametros_t *barras() { return dgtcomun_diametros_tabla(datos(), TABLA_ARM_MONTAJE_NORMALES, 0); }
    const serie_diametros_t *estribos() { return &datos()->serie[tab_serie_estr(*s_slot)]; }
    struct fila_t {
        uint8_t n, d;
        double a0, a1;
    };
    // The series' table with these rows (sorted), kept as the table of entry.
    void pon_filas(const std::vector<fila_t> &filas)
    {
        tabla_armado_t *t = *s_slot;
        if (t->lista.mon != nullptr) mem_free(t->lista.mon);
        t->lista.mon = (tab_ent_mon_t *)mem_calloc(filas.size(), sizeof(tab_ent_mon_t));
        t->numEntradas = (uint16_t)filas.size();
        for (size_t i = 0; i < filas.size(); i++)
            t->lista.mon[i] = tab_ent_mon_t{{filas[i].n, filas[i].d}, filas[i].a0, filas[i].a1};
        tablamon_ordena(t, barras());
        if (original_ != nullptr) tab_libera(original_);
        original_ = tab_copia(t);
    }
    // The series' table written as installed table numero named nombre.
    void instala(uint16_t numero, const char *nombre, const std::vector<fila_t> &filas)
    {
        tabla_armado_t *t = tab_copia(*s_slot);
        cad_libera(t->nombre);
        t->nombre = cad_duplica(nombre);
        mem_free(t->lista.mon);
        t->lista.mon = (tab_ent_mon_t *)mem_calloc(filas.size(), sizeof(tab_ent_mon_t));
        t->numEntradas = (uint16_t)filas.size();
        for (size_t i = 0; i < filas.size(); i++)
            t->lista.mon[i] = tab_ent_mon_t{{filas[i].n, filas[i].d}, filas[i].a0, filas[i].a1};
        ASSERT_TRUE(tablamon_guarda(numero, norma(), t, barras(), estribos(), FALSO, FALSO, FALSO));
        tab_libera(t);
    }
    std::string fichero(uint16_t numero)
    {
        char *f = tablamon_nombre_fichero(numero, norma(), tab_serie(*s_slot), tab_serie_estr(*s_slot), FALSO, FALSO,
                                          FALSO);
        std::string r = ruta_drive(f);
        cad_libera(f);
        return r;
    }
    // Every installed montage file of the series taken away.
    void sin_instaladas()
    {
        for (uint16_t i = 0; i < TAB_MAX_TABLAS; i++) std::filesystem::remove(fichero(i));
    }
    int16_t edita(const std::vector<std::function<void()>> &pasos, BOOL porta = FALSO)
    {
        return corre(pasos, [&] { return dgarmon_tabla(datos(), 0, porta, norma(), FALSO); });
    }
    static int16_t linea_de(uint8_t n, uint8_t d)
    {
        for (uint16_t i = 0; i < (*s_slot)->numEntradas; i++)
            if ((*s_slot)->lista.mon[i].barras.numBarras == n && (*s_slot)->lista.mon[i].barras.indDiam == d)
                return (int16_t)i;
        return -1;
    }
};

// Clear spacings by hand: two 12 mm bars in 0.30 m leave 0.224 m; what does
// not fit is 0; one bar is the width.  The rule: above 0.35 m at the
// largest width fails; several bars need max(d, 20 mm) at the smallest.
TEST(MontajeSeparaciones, AManoYRegla)
{
    EXPECT_NEAR(dgarmon_separacion(2, 12, 0.30), 0.224, 1e-12);
    EXPECT_NEAR(dgarmon_separacion(3, 12, 0.30), (0.30 - 0.052 - 0.036) / 2, 1e-12);
    EXPECT_EQ(dgarmon_separacion(6, 25, 0.15), 0.0);
    EXPECT_EQ(dgarmon_separacion(1, 12, 0.40), 0.40);
    struct {
        uint8_t n;
        double d, a0, a1;
        bool bien;
    } casos[] = {
        {1, 12, 0.20, 0.35, true},   {1, 12, 0.20, 0.40, false},   // one bar: only the largest width counts
        {2, 12, 0.30, 0.40, true},   {2, 12, 0.30, 0.45, false},   // 0.336 / 0.386 at the largest
        {4, 25, 0.20, 0.40, false},                               // (0.20 - 0.052 - 0.1) / 3 = 0.016 < 0.025
        {4, 12, 0.15, 0.40, false},                               // (0.15 - 0.052 - 0.048) / 3 = 0.0167 < 0.02
        {4, 12, 0.18, 0.40, true},                                // 0.0267
    };
    for (const auto &c : casos)
        EXPECT_EQ(dgarmon_separacion_valida(c.n, c.d, c.a0, c.a1) != FALSO, c.bien) << (int)c.n << " " << c.a1;
}

// The cells of the two rows: the area, the widths, the spacings "22 a 23"
// of two 12 mm bars in 0.30 m and "--" for one bar, whose cell is red
// (0.40 > 0.35); the highlight for 25 cm colours the row of one bar only;
// the width cells take a positive value below 1000 that keeps the order.
TEST_F(Montaje, CeldasColoresYAnchos)
{
    static std::vector<std::string> c;
    static std::vector<int> v;
    c.clear();
    v.clear();
    EXPECT_EQ(edita({[] {
                  const int16_t dos = linea_de(2, s_d12), una = linea_de(1, s_d10);
                  for (int16_t col = 0; col < 6; col++) c.push_back(dgarmon_celda(dos, col));
                  c.push_back(dgarmon_celda(una, 5));
                  v.push_back(dgarmon_color_celda(dos, 5));
                  v.push_back(dgarmon_color_celda(una, 5));
                  v.push_back(dgarmon_color_celda(una, 3));
                  // the highlight: items 19 and 20 follow the box
                  v.push_back(dlg_ItemVisible(I(20)));
                  dlg_MarcaItem(I(18), CIERTO);
                  pulsa(18);
                  v.push_back(dlg_ItemVisible(I(20)));
                  escribe(20, "25");
                  v.push_back(dgarmon_color_celda(una, 3));
                  v.push_back(dgarmon_color_celda(dos, 3));
                  escribe(20, "2000");   // out of range: kept
                  c.push_back(dlg_GetTextoItem(I(20)));
                  // width cells
                  dgarmon_cambia_celda(una, 3, "0");      // not above 0
                  dgarmon_cambia_celda(una, 4, "1000");   // 1000 or more
                  dgarmon_cambia_celda(una, 3, "45");     // above the maximum
                  v.push_back(dgarmon_modificada());
                  dgarmon_cambia_celda(una, 4, "35");
                  v.push_back(dgarmon_modificada());
                  v.push_back(dgarmon_color_celda(una, 5));
                  c.push_back(dgarmon_celda(una, 3));
                  c.push_back(dgarmon_celda(una, 4));
                  dlg_TerminaDlog(0);
              }}),
              0);
    const std::string a = msg_texto(TAB_CATALOGO, 821);
    const serie_diametros_t *s = barras();
    char area[16];
    snprintf(area, sizeof area, "%.2f", 2 * s->diam[s_d12].area_m2 * 10000);
    ASSERT_EQ(c.size(), 10u);
    EXPECT_EQ(c[1], std::string("2") + s->diam[s_d12].nombre);
    EXPECT_EQ(c[2], area);
    EXPECT_EQ(c[3], "30");
    EXPECT_EQ(c[4], "30");
    EXPECT_EQ(c[5], "22 " + a + " 23");
    EXPECT_EQ(c[6], "-- " + a + " --");
    EXPECT_EQ(c[7], "25");
    EXPECT_EQ(c[8], "20");
    EXPECT_EQ(c[9], "35");
    EXPECT_EQ(v, (std::vector<int>{-1, 12, -1, 0, 1, 11, -1, 0, 1, 11}));   // 0.35 passes: highlighted
    EXPECT_TRUE(tab_iguales(*s_slot, original_)) << "cancel gives the table of entry back";
}

// The current row: a bar count out of 1..99 is ignored; item 10 takes 0 as
// the minimum width (the cell ignores it); changing only the widths and
// replacing reports the row as present (368 with its number); a new count
// is added, a duplicate add refused; delete takes the selected row out.
// OK keeps the edited table in the series.
TEST_F(Montaje, FilaActualYBotones)
{
    static std::vector<int> v;
    v.clear();
    EXPECT_EQ(edita({[] {
                  const int16_t dos = linea_de(2, s_d12);
                  li_SetCeldaActual(I(DGARMON_LISTA), dos, 3);
                  pulsa(DGARMON_LISTA);
                  v.push_back(dgarmon_actual()->barras.numBarras);
                  escribe(8, "100");
                  v.push_back(dgarmon_actual()->barras.numBarras);
                  escribe(10, "0");
                  v.push_back((int)std::lround(dgarmon_actual()->anchoMin * 100));
                  escribe(10, "40");   // above the maximum of 30: kept
                  v.push_back((int)std::lround(dgarmon_actual()->anchoMin * 100));
                  pulsa(14);           // same bars: 368
                  v.push_back((*s_slot)->lista.mon[linea_de(2, s_d12)].anchoMin == 0.30);
              },
                     [] {},
                     [] {
                  escribe(8, "3");
                  escribe(11, "50");
                  pulsa(13);
                  v.push_back((*s_slot)->numEntradas);
                  pulsa(13);           // again: 368
                  v.push_back((*s_slot)->numEntradas);
              },
                     [] {},
                     [] {
                  const int16_t tres = linea_de(3, s_d12);
                  v.push_back(tres >= 0 && (*s_slot)->lista.mon[tres].anchoMin == 0 &&
                              (*s_slot)->lista.mon[tres].anchoMax == 0.50);
                  li_SetCeldaActual(I(DGARMON_LISTA), linea_de(1, s_d10), 3);
                  pulsa(15);
                  v.push_back((*s_slot)->numEntradas);
                  v.push_back(linea_de(1, s_d10));
                  v.push_back(dgarmon_modificada());
                  GuionPrueba::clic_id(0);   // an own table: no question
              }}),
              1);
    EXPECT_EQ(v, (std::vector<int>{2, 2, 0, 0, 1, 3, 3, 1, 2, -1, 1}));
    EXPECT_EQ(cajas_con(368), 2);
    EXPECT_EQ((*s_slot)->numEntradas, 2);
    EXPECT_EQ((*s_slot)->numTabla, TAB_SIN_NUMERO);
}

// Installed tables: the pop-up lists the files of the series and code by
// their names; a file gone since then leaves the series its table;
// loading another one puts its rows in the series, and Cancel afterwards
// gives back the table of entry.
TEST_F(Montaje, CancelarTrasCargarOtraRestaura)
{
    sin_instaladas();
    instala(3, "Tres", {{2, s_d10, 0.20, 0.30}});
    instala(7, "Siete", {{4, s_d12, 0.40, 0.60}, {2, s_d12, 0.20, 0.40}});
    instala(9, "Ida", {{2, s_d10, 0.20, 0.30}});
    static std::string s_ida;
    s_ida = fichero(9);
    (*s_slot)->numTabla = 3;
    tab_libera(original_);
    original_ = tab_copia(*s_slot);
    static std::vector<int> v;
    v.clear();
    EXPECT_EQ(edita({[] {
                  uint16_t n = 0;
                  const uint16_t *t = dgarmon_tablas(&n);
                  v.push_back(n);
                  v.push_back(n == 3 ? t[0] * 100 + t[1] * 10 + t[2] : -1);
                  v.push_back(pop_GetSeleccion(D(), 3));
                  std::filesystem::remove(s_ida);   // gone since the pop-up was filled
                  pop_SetSeleccion(D(), 3, 2);
                  pulsa(3);
                  v.push_back((*s_slot)->numTabla);
                  v.push_back((*s_slot)->numEntradas);
                  v.push_back(pop_GetSeleccion(D(), 3));
              },
                     [] {},
                     [] {
                  pop_SetSeleccion(D(), 3, 1);
                  pulsa(3);
                  v.push_back((*s_slot)->numTabla);
                  v.push_back((*s_slot)->numEntradas);
                  v.push_back(std::string((*s_slot)->nombre) == "Siete");
                  v.push_back(dgarmon_actual()->barras.numBarras);
                  dlg_TerminaDlog(0);
              }}),
              0);
    EXPECT_EQ(v, (std::vector<int>{3, 379, 0, 3, 2, 0, 7, 2, 1, 2}));
    EXPECT_TRUE(tab_iguales(*s_slot, original_));
    EXPECT_EQ((*s_slot)->numTabla, 3);
}

// A modified installed table on OK: 369 answered No keeps the dialog open
// (Cancel then discards the change, the file untouched); answered Yes the
// file is rewritten with the new row and the dialog closes.
TEST_F(Montaje, TablaInstaladaModificada)
{
    sin_instaladas();
    instala(4, "Cuatro", {{2, s_d12, 0.30, 0.30}, {1, s_d10, 0.20, 0.40}});
    (*s_slot)->numTabla = 4;
    const std::string antes = lee(fichero(4));
    static std::vector<int> v;
    auto modifica = [] {
        escribe(8, "3");
        escribe(11, "50");
        pulsa(13);
        GuionPrueba::clic_id(0);
    };
    v.clear();
    cajas_botones = {1};   // No
    EXPECT_EQ(edita({modifica, [] {}, [] {},
                     [] {
                         v.push_back(D() != nullptr && D()->id == DGARMON_DIALOGO);
                         dlg_TerminaDlog(0);
                     }}),
              0);
    EXPECT_EQ(v, (std::vector<int>{1}));
    EXPECT_EQ(cajas_con(369), 1);
    EXPECT_EQ((*s_slot)->numEntradas, 2);
    EXPECT_EQ(lee(fichero(4)), antes);
    cajas_botones = {0};   // Yes
    EXPECT_EQ(edita({modifica, [] {}, [] {}}), 1);
    EXPECT_EQ((*s_slot)->numEntradas, 3);
    tabla_armado_t *leida =
        tablamon_carga(4, norma(), tab_serie(*s_slot), barras(), tab_serie_estr(*s_slot), estribos(), FALSO, FALSO, FALSO);
    ASSERT_NE(leida, nullptr);
    EXPECT_EQ(leida->numEntradas, 3);
    tab_libera(leida);
}

// OK on a table without rows shows 370 and stays; a new table saved under a
// name: the smallest free number; under a name an installed file has, or
// with all 100 numbers taken, nothing is written (714).
TEST_F(Montaje, SinFilasYNombresNuevos)
{
    sin_instaladas();
    instala(0, "Cero", {{2, s_d12, 0.30, 0.30}});
    instala(2, "Dos", {{2, s_d12, 0.30, 0.30}});
    (*s_slot)->numTabla = TAB_SIN_NUMERO;
    static std::vector<int> v;
    v.clear();
    EXPECT_EQ(edita({[] {
                  escribe(4, "Dos");
                  pulsa(6);   // that name exists
                  v.push_back((*s_slot)->numTabla);
                  escribe(4, "Nueva   ");
                  v.push_back(std::string((*s_slot)->nombre) == "Nueva");
                  pulsa(6);
                  v.push_back((*s_slot)->numTabla);
                  // every row deleted, then OK
                  while ((*s_slot)->numEntradas > 0) {
                      li_SetCeldaActual(I(DGARMON_LISTA), 0, 3);
                      pulsa(15);
                  }
                  GuionPrueba::clic_id(0);
              },
                     [] {}, [] {},
                     [] {
                         v.push_back(D() != nullptr && D()->id == DGARMON_DIALOGO);
                         dlg_TerminaDlog(0);
                     }}),
              0);
    EXPECT_EQ(v, (std::vector<int>{TAB_SIN_NUMERO, 1, 1, 1}));
    EXPECT_TRUE(std::filesystem::exists(fichero(1)));
    EXPECT_EQ(cajas_con(714), 1);
    EXPECT_EQ(cajas_con(370), 1);
    // all 100 numbers taken
    for (uint16_t i = 0; i < TAB_MAX_TABLAS; i++)
        if (!std::filesystem::exists(fichero(i))) std::filesystem::copy_file(fichero(0), fichero(i));
    cajas_mostradas.clear();
    v.clear();
    EXPECT_EQ(edita({[] {
                  escribe(4, "Otra");
                  pulsa(6);
                  v.push_back((*s_slot)->numTabla);
                  uint16_t n = 0;
                  (void)dgarmon_tablas(&n);
                  v.push_back(n);
                  dlg_TerminaDlog(0);
              }}),
              0);
    EXPECT_EQ(v, (std::vector<int>{TAB_SIN_NUMERO, 100}));
    EXPECT_EQ(cajas_con(714), 1);
}

// The stirrup-holder table of the series is the other slot, titled as the
// normal beams' montage tables; the montage table is left alone.
TEST_F(Montaje, PortaestribosEnSuHueco)
{
    tabla_armado_t **pe = dgtcomun_tabla_tipo(datos(), TABLA_ARM_PORTAESTRIBOS_NORMALES, 0);
    ASSERT_NE(pe, nullptr);
    ASSERT_NE(*pe, nullptr);
    (*pe)->numTabla = TAB_SIN_NUMERO;
    static tabla_armado_t **s_pe;
    s_pe = pe;
    static std::vector<int> v;
    v.clear();
    static std::string titulo;
    EXPECT_EQ(edita(
                  {[] {
                      titulo = D()->titulo != nullptr ? D()->titulo : "";
                      while ((*s_pe)->numEntradas > 1) {
                          li_SetCeldaActual(I(DGARMON_LISTA), 0, 3);
                          pulsa(15);
                      }
                      v.push_back((*s_pe)->numEntradas);
                      GuionPrueba::clic_id(0);
                  }},
                  CIERTO),
              1);
    EXPECT_EQ(v, (std::vector<int>{1}));
    EXPECT_EQ((*pe)->numEntradas, 1);
    EXPECT_EQ(titulo, msg_texto(TAB_CATALOGO, 372));
    EXPECT_TRUE(tab_iguales(*s_slot, original_));
}

// The diameters button: the 10 mm bar taken off the table (Yes to the
// question on diameters the rows use) deletes its row, keeps the other,
// refills the label of the button and marks the table modified.
TEST_F(Montaje, DiametroQuitadoBorraSusFilas)
{
    static std::vector<int> v;
    static std::string rotulo;
    v.clear();
    cajas_botones = {0};   // Yes
    EXPECT_EQ(edita({[] { pulsa(22); },
                     [] {
                         // not a column: a row for every bar diameter of the series
                         qitem c = I((int16_t)(2 + 6 * s_d10));
                         dlg_MarcaItem(c, FALSO);
                         dgestmin_item(D(), c, nullptr);
                         GuionPrueba::clic_id(0);
                     },
                     [] {},
                     [] {},
                     [] {
                         v.push_back(D() != nullptr && D()->id == DGARMON_DIALOGO);
                         v.push_back(dgarmon_modificada());
                         v.push_back((*s_slot)->numEntradas);
                         v.push_back(linea_de(2, s_d12));
                         v.push_back(dtmin_PosDiametro(&(*s_slot)->diamPil, s_d10) == USHRT_MAX);
                         rotulo = dlg_GetTextoItem(I(22));
                         dlg_TerminaDlog(0);
                     }}),
              0);
    EXPECT_EQ(v, (std::vector<int>{1, 1, 1, 0, 1}));
    const std::string cabecera = msg_texto(TAB_CATALOGO, 371);
    EXPECT_EQ(rotulo.compare(0, cabecera.size(), cabecera), 0) << rotulo;
    EXPECT_EQ(rotulo.find(barras()->diam[s_d10].nombre, cabecera.size()), std::string::npos) << rotulo;
    EXPECT_NE(rotulo.find(barras()->diam[s_d12].nombre, cabecera.size()), std::string::npos) << rotulo;
    EXPECT_TRUE(tab_iguales(*s_slot, original_)) << "cancel gives the table of entry back";
}

}   // namespace
