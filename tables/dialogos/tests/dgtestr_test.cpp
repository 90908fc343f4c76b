// Tests of the tie layout editor through scripted events on a job whose
// column table is built here: the arrangement list, an arrangement without
// tie entries and its new entry, the size refusals (every maximum refuses
// 0), a single straight tie added by its mode button, picking in the hoop
// mode (warning beep, cancel), the whole-section hoop of a circular entry,
// moving between entries with question 297 and the check 1599, OK storing
// the working copy, OK without entries (TABLAARM 31) and Cancel.
#include "dgtestr.h"

#include "prueba_editores.h"

#include "herram.h"
#include "listaitm.h"
#include "miraestr.h"
#include "plat_caja.h"
#include "tabgen.h"

namespace {

qdlog D() { return dlg_GetDlogPtr(); }
qitem I(int16_t id) { return dlg_GetItem(D(), id); }
void escribe(int16_t id, const char *t)
{
    dlg_SetTextoItem(D(), I(id), t);
    dgtestr_item(D(), I(id), nullptr);
}
void boton(int16_t id) { dgtestr_item(D(), I(id), nullptr); }
double valor(int16_t id) { return std::stod(dlg_GetTextoItem(I(id))); }
// A press of the accept button on bar b of the working copy.
void pulsa_barra(unsigned b, int boton = 1)
{
    const tab_estr_pil_r_t *e = dgtestr_copia_r();
    double x = 0, y = 0;
    mest_PosBarraR(e, e->dimXMax / 2, e->dimYMax / 2, b, &x, &y);
    dgtestr_raton(x, y, boton);
}

tab_cerco_t cerco(std::initializer_list<uint8_t> b)
{
    tab_cerco_t c;
    c.numBarras = (uint8_t)b.size();
    c.barra = (uint8_t *)mem_calloc(b.size(), 1);
    size_t i = 0;
    for (uint8_t x : b) c.barra[i++] = x;
    return c;
}
disp_cercos_t cercos(std::initializer_list<tab_cerco_t> c)
{
    disp_cercos_t d{};
    d.numCercos = (uint8_t)c.size();
    if (c.size() == 0) return d;
    d.cerco = (tab_cerco_t *)mem_calloc(c.size(), sizeof(tab_cerco_t));
    size_t i = 0;
    for (const tab_cerco_t &x : c) d.cerco[i++] = x;
    return d;
}

class Estribos : public PruebaEditores {
protected:
    tabla_armado_t *original_ = nullptr;

    void TearDown() override
    {
        if (original_ != nullptr) tab_libera(original_);
        PruebaEditores::TearDown();
    }
    // Column entries of the arrangements given (corner 4), one circular of
    // 8 bars; tie entries: (4, 2, 2) 0 to 60 cm with the perimeter hoop,
    // (4, 2, 0) 0 to 40 cm with it, and a circular 8-bar entry with the
    // whole-section hoop.
    void prepara(const std::vector<std::array<uint8_t, 2>> &caras, bool conEstribosR = true,
                 const std::vector<std::array<uint8_t, 2>> &estr = {{2, 2}, {2, 0}})
    {
        tabla_armado_t *t = datos()->tablaPil;
        ASSERT_NE(t, nullptr);
        ASSERT_GT(t->diamPil.numDiams, 0);
        const uint8_t d = (uint8_t)t->diamPil.diam[0].indDiam;
        for (uint16_t i = 0; i < t->pil.numEntradasEstrR; i++) dgtestr_LiberaCercos(&t->pil.listaEstrR[i].disp_cercos);
        for (uint16_t i = 0; i < t->pil.numEntradasEstrC; i++) dgtestr_LiberaCercos(&t->pil.listaEstrC[i].disp_cercos);
        for (void *p : {(void *)t->pil.listaR, (void *)t->pil.listaC, (void *)t->pil.listaEstrR, (void *)t->pil.listaEstrC})
            if (p != nullptr) mem_free(p);
        t->pil.numEntradasR = (uint16_t)caras.size();
        t->pil.listaR = (tab_ent_pil_r_t *)mem_calloc(caras.size(), sizeof(tab_ent_pil_r_t));
        for (size_t i = 0; i < caras.size(); i++) {
            tab_ent_pil_r_t &e = t->pil.listaR[i];
            e.esq = {4, d};
            e.caraX = {caras[i][0], caras[i][0] ? d : (uint8_t)0};
            e.caraY = {caras[i][1], caras[i][1] ? d : (uint8_t)0};
            e.dimXMin = e.dimYMin = 0.25 + 0.01 * (double)i;
            e.dimXMax = e.dimYMax = 0.60;
        }
        t->pil.numEntradasC = 1;
        t->pil.listaC = (tab_ent_pil_c_t *)mem_calloc(1, sizeof(tab_ent_pil_c_t));
        t->pil.listaC[0] = {{8, d}, 0.30, 0.60};
        t->pil.numEntradasEstrR = conEstribosR ? (uint16_t)estr.size() : 0;
        t->pil.listaEstrR =
            conEstribosR ? (tab_estr_pil_r_t *)mem_calloc(estr.size(), sizeof(tab_estr_pil_r_t)) : nullptr;
        for (size_t i = 0; conEstribosR && i < estr.size(); i++) {
            // the perimeter hoop through the four corners
            const uint8_t hx = (uint8_t)(estr[i][0] / 2), hy = (uint8_t)(estr[i][1] / 2);
            const double lado = i == 0 ? 0.60 : 0.40;
            t->pil.listaEstrR[i] = {4, estr[i][0], estr[i][1], 0, lado, 0, lado,
                                    cercos({cerco({1, (uint8_t)(hx + 2), (uint8_t)(hx + hy + 3),
                                                   (uint8_t)(2 * hx + hy + 4), 1})})};
        }
        t->pil.numEntradasEstrC = 1;
        t->pil.listaEstrC = (tab_estr_pil_c_t *)mem_calloc(1, sizeof(tab_estr_pil_c_t));
        t->pil.listaEstrC[0] = {8, 0, 0.60, 1, disp_cercos_t{}};
        if (original_ != nullptr) tab_libera(original_);
        original_ = tab_copia(t);
    }
    tabla_armado_t *tabla() { return datos()->tablaPil; }
    int16_t edita(BOOL rect, const std::vector<std::function<void()>> &pasos)
    {
        return corre(pasos, [&] { return dgtestr_Dialogo(datos(), rect); });
    }
};

// Arrangements (4, 2, 2) twice and (4, 4, 0) once list two lines in order,
// 0 shown as "---"; the second has no tie entry: only the list and the new
// entry button, and a new entry gets 0 to 30 cm on both axes and no ties.
TEST_F(Estribos, DisposicionesYEntradaNueva)
{
    prepara({{2, 2}, {4, 0}, {2, 2}});
    static std::vector<std::string> celdas;
    static std::vector<int> v;
    celdas.clear();
    v.clear();
    static tabla_armado_t **t;
    t = &datos()->tablaPil;
    EXPECT_EQ(edita(CIERTO, {[] {
                  v.push_back(dgtestr_num_disposiciones());
                  for (int16_t l = 0; l < 2; l++)
                      for (int16_t c = 0; c < 3; c++) celdas.push_back(li_TextoCelda(I(2), l, c));
                  v.push_back(dlg_ItemVisible(I(3)));
                  dgtestr_elige_disposicion(1);
                  v.push_back(dgtestr_copia_r() == nullptr);
                  v.push_back(dlg_ItemVisible(I(4)));
                  v.push_back(dlg_ItemVisible(I(18)));
                  v.push_back(dlg_ItemVisible(I(17)));
                  boton(17);
                  const tab_estr_pil_r_t *e = dgtestr_copia_r();
                  v.push_back(e != nullptr);
                  if (e == nullptr) return;
                  v.push_back(e->numBarrasX == 4 && e->numBarrasY == 0);
                  v.push_back(e->dimXMin == 0 && e->dimYMin == 0 && e->dimXMax == 0.30 && e->dimYMax == 0.30);
                  v.push_back(e->disp_cercos.numCercos);
                  v.push_back((*t)->pil.numEntradasEstrR);
                  dlg_TerminaDlog(0);
              }}),
              1);
    EXPECT_EQ(v, (std::vector<int>{2, 0, 1, 0, 0, 1, 1, 1, 1, 0, 3}));
    EXPECT_EQ(celdas, (std::vector<std::string>{"4", "2", "2", "4", "4", "---"}));
    EXPECT_TRUE(tab_iguales(tabla(), original_));   // Cancel
}

// The sizes: a minimum above the maximum refused, a maximum of 0 refused
// for both axes, 1000 cm taken and 1001 not.
TEST_F(Estribos, Dimensiones)
{
    prepara({{2, 2}});
    static std::vector<double> v;
    v.clear();
    EXPECT_EQ(edita(CIERTO, {[] {
                  escribe(4, "70");
                  v.push_back(valor(4));
                  escribe(9, "0");
                  v.push_back(valor(9));
                  escribe(8, "0");
                  v.push_back(valor(8));
                  escribe(8, "1000");
                  v.push_back(valor(8));
                  escribe(8, "1001");
                  v.push_back(valor(8));
                  v.push_back(dgtestr_modificada());
                  dlg_TerminaDlog(0);
              }}),
              1);
    EXPECT_EQ(v, (std::vector<double>{0, 60, 60, 1000, 1000, 1}));
}

// (4, 2, 0) with its perimeter hoop has one straight tie left: its mode
// button adds it at once and disappears; in the hoop mode of (4, 2, 2) a
// press on a bar that is in no hoop beeps a warning, and the cancel
// button while waiting for a second bar goes back to the first.
TEST_F(Estribos, ModosYSeleccion)
{
    prepara({{6, 0}, {2, 0}}, true, {{6, 0}, {2, 0}});
    static std::vector<int> v;
    v.clear();
    EXPECT_EQ(edita(CIERTO, {[] {
                  // lines: (4, 2, 0) then (4, 6, 0)
                  dgtestr_elige_disposicion(0);
                  v.push_back(dgtestr_num_posibles(1));
                  const int antes = dgtestr_copia_r()->disp_cercos.numCercos;
                  boton(13);
                  v.push_back(dgtestr_copia_r()->disp_cercos.numCercos - antes);
                  v.push_back(dlg_ItemVisible(I(13)));
                  v.push_back(dgtestr_num_posibles(1));
                  v.push_back(dgtestr_modo());
                  boton(19);   // stored
                  dgtestr_elige_disposicion(1);
                  // inside the perimeter hoop: hoops {2, 3}, {2, 4}, {3, 4} with the top bars
                  v.push_back(dgtestr_num_posibles(0));
                  boton(12);
                  v.push_back(dgtestr_modo());
                  plat_caja_reinicia();
                  pulsa_barra(1);             // a corner: in no hoop left
                  v.push_back(plat_ultimo_pitido() == PLAT_PITIDO_EXCLAMACION);
                  plat_caja_reinicia();
                  pulsa_barra(2);             // several hoops: waits for a second bar
                  v.push_back(plat_ultimo_pitido() == PLAT_PITIDO_SIMPLE);
                  pulsa_barra(2, 2);          // cancel: waiting for a first bar again
                  const int n = dgtestr_copia_r()->disp_cercos.numCercos;
                  pulsa_barra(4);             // a first bar again, not a hoop yet
                  v.push_back(dgtestr_copia_r()->disp_cercos.numCercos - n);
                  pulsa_barra(3, 0);          // the pointer over bar 3 highlights {3, 4}
                  pulsa_barra(3);             // and the press adds it
                  v.push_back(dgtestr_copia_r()->disp_cercos.numCercos - n);
                  dlg_TerminaDlog(0);
              }}),
              1);
    EXPECT_EQ(v, (std::vector<int>{1, 1, 0, 0, 6, 3, 0, 1, 1, 0, 1}));
}

// Moving to another entry after a change asks 297: No drops the change and
// moves; a copy that fails the tie check shows 1599 and stays.  OK with a
// changed copy asks 297 and stores it (mended: it was dropped).
TEST_F(Estribos, GuardarAlCambiarDeEntradaYAlAceptar)
{
    prepara({{2, 2}});
    static std::vector<int> v;
    v.clear();
    static tabla_armado_t **t;
    t = &datos()->tablaPil;
    cajas_botones = {1};   // No to 297
    EXPECT_EQ(edita(CIERTO, {[] {
                  boton(17);   // a copy of entry 0: two entries
                  escribe(8, "70");
                  dgtestr_elige_entrada(1);
              },
              [] {},
              [] {
                  v.push_back((*t)->pil.listaEstrR[0].dimXMax == 0.60);
                  v.push_back(dgtestr_copia_r() != nullptr && dgtestr_copia_r()->dimXMax == 0.60);
                  // the hoop deleted and one straight tie put in: the corners
                  // are no longer held
                  boton(16);
                  const tab_estr_pil_r_t *e = dgtestr_copia_r();
                  double x = 0, y = 0;
                  mest_PosBarraR(e, e->dimXMax / 2, e->dimYMax / 2, 1, &x, &y);
                  dgtestr_raton(x, y + 0.05, 1);
                  v.push_back(dgtestr_copia_r()->disp_cercos.numCercos);
                  boton(13);
                  pulsa_barra(2);
                  dgtestr_elige_entrada(0);
              },
              [] {},
              [] {
                  v.push_back(dgtestr_copia_r()->disp_cercos.numCercos);   // stayed: the tie alone
                  boton(17);
                  escribe(9, "50");
                  GuionPrueba::clic_id(0);
              },
              [] {},
              [] {}}),
              1);
    EXPECT_EQ(v, (std::vector<int>{1, 1, 0, 1}));
    EXPECT_EQ(cajas_con(297), 2);
    EXPECT_EQ(cajas_con(1599), 1);
    // OK stored the new size of the first entry (after Yes to 297)
    ASSERT_EQ(tabla()->pil.numEntradasEstrR, 4);
    EXPECT_EQ(tabla()->pil.listaEstrR[0].dimYMax, 0.50);
}

// A circular entry: mode 3 adds the whole-section hoop once and its button
// hides; deleting it in mode 4 brings the button back.  Cancel after
// storing gives the table back as it was, and the result is still 1.
TEST_F(Estribos, CercoDeTodaLaSeccionYCancelar)
{
    prepara({{2, 2}});
    tabla()->pil.listaEstrC[0].numCercosTodaSeccion = 0;
    tab_libera(original_);
    original_ = tab_copia(tabla());
    static std::vector<int> v;
    v.clear();
    EXPECT_EQ(edita(FALSO, {[] {
                  v.push_back(dlg_ItemVisible(I(15)));
                  boton(15);
                  v.push_back(dgtestr_copia_c()->numCercosTodaSeccion);
                  v.push_back(dlg_ItemVisible(I(15)));
                  boton(16);
                  const double D = dgtestr_copia_c()->diametroMax;
                  dgtestr_raton(D / 2 + 0.45 * D, D / 2, 1);
                  v.push_back(dgtestr_copia_c()->numCercosTodaSeccion);
                  v.push_back(dlg_ItemVisible(I(15)));
                  boton(15);
                  boton(19);
                  dlg_TerminaDlog(0);
              }}),
              1);
    EXPECT_EQ(v, (std::vector<int>{1, 1, 0, 0, 1}));
    EXPECT_TRUE(tab_iguales(tabla(), original_));
}

// An arrangement of 130 entries: the thumbnail cells are 5 pixels wide,
// under the 8 that a sketch needs, and are only framed (a sketch would set
// a scale on an empty window); the dialog draws them without a complaint.
TEST_F(Estribos, MiniaturasDemasiadoPequenyas)
{
    prepara({{2, 2}}, true, std::vector<std::array<uint8_t, 2>>(130, std::array<uint8_t, 2>{2, 2}));
    static std::vector<int> v;
    v.clear();
    EXPECT_EQ(edita(CIERTO, {[] {
                  const rect16_t &r = I(11)->ritem;
                  v.push_back((r.right - r.left) / 65 < 6);
                  dlg_RedibujaItem(D(), I(11));
                  dlg_ProcesaMensajes(D());
                  dgtestr_elige_entrada(129);
                  v.push_back(dgtestr_copia_r() != nullptr);
                  dlg_TerminaDlog(0);
              }}),
              0);
    EXPECT_EQ(v, (std::vector<int>{1, 1}));
    EXPECT_TRUE(cajas_mostradas.empty());
}

// OK without any tie entry of the kind edited: message 31 of TABLAARM and
// the dialog stays open.
TEST_F(Estribos, AceptarSinEntradas)
{
    prepara({{2, 2}}, false);
    static std::vector<int> v;
    v.clear();
    EXPECT_EQ(edita(CIERTO, {[] { GuionPrueba::clic_id(0); },
                             [] {},
                             [] {
                                 v.push_back(D() != nullptr && D()->id == DGTESTR_DIALOGO);
                                 dlg_TerminaDlog(0);
                             }}),
              0);
    EXPECT_EQ(v, (std::vector<int>{1}));
    const std::string t31 = msg_texto(DGTESTR_CATALOGO_TABLAS, 31);
    int n = 0;
    for (const std::string &c : cajas_mostradas) n += c.find(t31) != std::string::npos;
    EXPECT_EQ(n, 1);
}

}   // namespace
