// Tests of the beam stirrup table editor through scripted events on the
// job's stirrup table of its first beam series: a new line and OK refused
// with 824, the counts and the cursor, the width and depth cells, a copied
// line refused with 825, a job-only table accepted without a file, the
// section filter's colour, and Cancel.
#include "dgtvest.h"

#include "prueba_editores.h"

#include <cstdio>

#include "herram.h"
#include "listaitm.h"
#include "tablosas.h"
#include "tabgen.h"
#include "plat_caja.h"
#include "popupitm.h"
#include "velkdir.h"
#include "velkstr.h"

namespace {

qdlog D() { return dlg_GetDlogPtr(); }
qitem I(int16_t id) { return dlg_GetItem(D(), id); }
void boton(int16_t id) { dgtvest_item(D(), I(id), nullptr); }

class Estribos : public PruebaEditores {
protected:
    tabla_armado_t *original_ = nullptr;
    static inline tabla_armado_t **s_slot = nullptr;

    void SetUp() override
    {
        PruebaEditores::SetUp();
        s_slot = dgtcomun_tabla_tipo(datos(), TABLA_ESTR_VIGAS_NORMALES, 0);
        ASSERT_NE(s_slot, nullptr);
        ASSERT_NE(*s_slot, nullptr);
        tablosas_ordena_estribos(*s_slot, dgtcomun_diametros_tabla(datos(), TABLA_ESTR_VIGAS_NORMALES, 0));
        original_ = tab_copia(*s_slot);
    }
    void TearDown() override
    {
        if (original_ != nullptr) tab_libera(original_);
        PruebaEditores::TearDown();
    }
    int16_t edita(const std::vector<std::function<void()>> &pasos)
    {
        return corre(pasos, [&] { return dgtvest_edita(datos(), norma(), TABLA_ESTR_VIGAS_NORMALES, 0); });
    }
    tabla_armado_t *tabla() { return *s_slot; }
    char *fichero(uint16_t n)
    {
        return tablosas_nombre_fichero_estribos(n, norma(), tabla()->diametros.serie, FALSO);
    }
};

// A new line: blank counts, the first diameter, spacing 0, "---" in the
// ranges; OK then shows 824 with its number and stays; Cancel gives the
// job its table back.
TEST_F(Estribos, LineaNuevaYAceptar)
{
    ASSERT_GT(tabla()->numEntradas, 0);
    static std::vector<std::string> celdas;
    static std::vector<int> v;
    celdas.clear();
    v.clear();
    EXPECT_EQ(edita({[] {
                         boton(8);
                         const int16_t l = (int16_t)((*s_slot)->numEntradas - 1);
                         for (int16_t c = 0; c < 14; c++) celdas.push_back(dgtvest_celda(l, c));
                         v.push_back(l + 1);
                         GuionPrueba::clic_id(0);
                     },
                     [] {},
                     [] {},
                     [] {
                         v.push_back(D() != nullptr && D()->id == DGTVEST_DIALOGO);
                         dlg_TerminaDlog(0);
                     }}),
              0);
    ASSERT_EQ(celdas.size(), 14u);
    const std::string d0 = dgtcomun_nombre_diametro(datos(), TABLA_ESTR_VIGAS_NORMALES, original_->diametros.indDiam[0], 0);
    EXPECT_EQ(celdas[0], std::to_string(v[0]));
    EXPECT_EQ((std::vector<std::string>(celdas.begin() + 1, celdas.end())),
              (std::vector<std::string>{" ", "x", " ", "+", " ", "x", " ", d0, "0", "---", "---", "---", "---"}));
    EXPECT_EQ(v[1], 1);
    EXPECT_EQ(cajas_con(824), 1);
    EXPECT_TRUE(tab_iguales(tabla(), original_));
}

// Cell edits on a line of 2 x 2 closed stirrups: 0 in column 1 clears both
// counts and the cursor then skips column 3 (from 2 it lands on 5); 0 and 0.5 in column 12 change
// nothing, 0 in column 10 sets the minimum width to 0; a maximum of 0 means
// none (9.99); a text that is not one number changes nothing.
TEST_F(Estribos, EdicionDeCeldas)
{
    tabla()->numEntradas = 1;   // one line: the sort on opening keeps it first
    tab_ent_estr_t &e = tabla()->lista.estr[0];
    e.cercos = {2, 2};
    e.anchoMin = 0.20;
    e.cantoMin = 0.30;
    tab_libera(original_);
    original_ = tab_copia(tabla());
    static std::vector<double> v;
    v.clear();
    EXPECT_EQ(edita({[] {
                  const tab_ent_estr_t &x = (*s_slot)->lista.estr[0];
                  dgtvest_cambia_celda(0, 1, "0");
                  v.push_back(x.cercos.veces + x.cercos.numero);
                  li_SetCeldaActual(I(7), 0, 2);
                  boton(7);
                  v.push_back(h_ColumnaEdListaItem(I(7)));
                  dgtvest_cambia_celda(0, 12, "0");
                  dgtvest_cambia_celda(0, 12, "0.5");
                  v.push_back(x.cantoMin);
                  dgtvest_cambia_celda(0, 10, "0");
                  v.push_back(x.anchoMin);
                  dgtvest_cambia_celda(0, 13, "0");
                  v.push_back(x.cantoMax);
                  dgtvest_cambia_celda(0, 9, "15 cm");
                  dgtvest_cambia_celda(0, 9, "15");
                  v.push_back(x.separacion);
                  v.push_back(dgtvest_modificada());
                  dlg_TerminaDlog(0);
              }}),
              0);
    EXPECT_EQ(v, (std::vector<double>{0, 5, 0.30, 0, 9.99, 0.15, 1}));
    EXPECT_TRUE(tab_iguales(tabla(), original_));
}

// Copying the last line and OK: 825 names the two equal lines and the
// dialog stays open.
TEST_F(Estribos, LineaCopiadaIgual)
{
    const uint16_t n = tabla()->numEntradas;
    static uint16_t s_n;
    s_n = n;
    static std::vector<int> v;
    v.clear();
    EXPECT_EQ(edita({[] {
                         li_SetCeldaActual(I(7), (int16_t)(s_n - 1), 9);
                         boton(10);
                         v.push_back((*s_slot)->numEntradas);
                         GuionPrueba::clic_id(0);
                     },
                     [] {},
                     [] {},
                     [] {
                         v.push_back(D() != nullptr && D()->id == DGTVEST_DIALOGO);
                         dlg_TerminaDlog(0);
                     }}),
              0);
    EXPECT_EQ(v, (std::vector<int>{n + 1, 1}));
    ASSERT_EQ(cajas_mostradas.size(), 1u);
    char esperado[128];
    snprintf(esperado, sizeof esperado, msg_texto(TAB_CATALOGO, 825), (int)n, (int)n + 1);
    EXPECT_NE(cajas_mostradas[0].find(esperado), std::string::npos) << cajas_mostradas[0];
}

// A table only in the job (no installed number): OK without changes
// validates it, keeps it and writes no file; the section filter colours 10
// the lines whose ranges hold the section.
TEST_F(Estribos, TablaSoloDeLaObraYFiltro)
{
    tabla()->numTabla = TAB_SIN_NUMERO;
    std::vector<bool> existian;
    for (uint16_t i = 0; i < TAB_MAX_TABLAS; i++) {
        char *f = fichero(i);
        existian.push_back(vdir_existe_fichero(f));
        cad_libera(f);
    }
    tabla()->numEntradas = 1;
    tab_ent_estr_t &e = tabla()->lista.estr[0];
    e.anchoMin = 0.20;
    e.anchoMax = 0.40;
    e.cantoMin = 0.30;
    e.cantoMax = 0.60;
    static std::vector<int> v;
    v.clear();
    EXPECT_EQ(edita({[] {
                  v.push_back(dgtvest_color_linea(0));
                  dlg_MarcaItem(I(14), CIERTO);
                  boton(14);
                  v.push_back(dlg_ItemVisible(I(17)));
                  dlg_SetTextoItem(D(), I(17), "30");
                  boton(17);
                  dlg_SetTextoItem(D(), I(18), "50");
                  boton(18);
                  v.push_back(dgtvest_color_linea(0));
                  dlg_SetTextoItem(D(), I(18), "70");
                  boton(18);
                  v.push_back(dgtvest_color_linea(0));
                  dlg_TerminaDlog(1);
              }}),
              1);
    EXPECT_EQ(v, (std::vector<int>{-1, 1, 10, -1}));
    EXPECT_TRUE(cajas_mostradas.empty());
    for (uint16_t i = 0; i < TAB_MAX_TABLAS; i++) {
        char *f = fichero(i);
        EXPECT_EQ(vdir_existe_fichero(f) != FALSO, existian[i]) << i;
        cad_libera(f);
    }
}

// Another installed table chosen in the pop-up whose file is gone or
// damaged since the pop-up was filled: nothing is taken (a damaged file is
// refused with a box naming it) and the job keeps its table (the slot is
// never left empty); OK then keeps it as it was.
TEST_F(Estribos, TablaQueNoSePuedeLeerNoQuitaLaDeLaObra)
{
    for (uint16_t i = 0; i < TAB_MAX_TABLAS; i++) {
        char *f = fichero(i);
        std::remove(ruta_drive(f).c_str());
        cad_libera(f);
    }
    const serie_diametros_t *s = dgtcomun_diametros_tabla(datos(), TABLA_ESTR_VIGAS_NORMALES, 0);
    tabla()->numTabla = 0;
    ASSERT_TRUE(tablosas_guarda_estribos(0, norma(), tabla(), s, FALSO));
    tabla_armado_t *otra = tab_copia(tabla());
    if (otra->nombre != nullptr) cad_libera(otra->nombre);
    otra->nombre = cad_duplica("Otra de estribos");
    tab_libera(original_);
    original_ = tab_copia(tabla());
    static std::string ruta;
    char *f = fichero(1);
    ruta = ruta_drive(f);
    cad_libera(f);
    static const std::string *cambio;
    const std::string danyado = "Otra de estribos\r\n1; Numero de diametros\r\n";
    for (const std::string &c : {std::string(), danyado}) {
        SCOPED_TRACE(c.empty() ? "borrado" : "danyado");
        ASSERT_TRUE(tablosas_guarda_estribos(1, norma(), otra, s, FALSO));
        cambio = &c;
        cajas_mostradas.clear();
        const int antes = plat_caja_num_mostradas();
        static std::vector<int> v;
        v.clear();
        EXPECT_EQ(edita({[] {
                             if (cambio->empty())
                                 std::remove(ruta.c_str());
                             else
                                 UnidadPrueba::escribe(ruta, *cambio);
                             pop_SetSeleccion(D(), 4, 1);
                             boton(4);
                             v.push_back(*s_slot != nullptr);
                             v.push_back(*s_slot != nullptr ? (*s_slot)->numTabla : -1);
                             dlg_TerminaDlog(1);
                         }}),
                  1);
        EXPECT_EQ(v, (std::vector<int>{1, 0}));
        EXPECT_TRUE(tab_iguales(tabla(), original_));
        EXPECT_TRUE(cajas_mostradas.empty());
        EXPECT_EQ(plat_caja_num_mostradas() - antes, c.empty() ? 0 : 1);
        if (!c.empty() && plat_caja_num_mostradas() > antes) {
            const std::string texto = plat_caja_mostrada(antes)->texto;
            const std::string base = ruta.substr(ruta.find_last_of('/') + 1);
            EXPECT_NE(texto.find("Error leyendo fichero"), std::string::npos) << texto;
            EXPECT_NE(texto.find(base), std::string::npos) << base << ": " << texto;
        }
    }
    tab_libera(otra);
}

}   // namespace
