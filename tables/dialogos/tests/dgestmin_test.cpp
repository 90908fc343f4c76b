// Tests of the bar and tie diameters dialog through scripted events on the
// job's column series (bars 12 to 32 mm usable in columns, the smallest tie
// 6 mm up to 20 mm bars and 8 mm for 25 and 32 mm): the smallest tie of a
// bar never offered below it, the refusals 622, 299 and 1652, the question
// 298 and what Yes does, the question 300 on OK, the spacings, Cancel
// giving the list back exactly, and a series longer than the dialog.
#include "dgestmin.h"

#include "prueba_editores.h"

#include <cstring>

#include "datmater.h"
#include "popupitm.h"

namespace {

qdlog D() { return dlg_GetDlogPtr(); }
qitem I(int16_t id) { return dlg_GetItem(D(), id); }
void caja(int16_t id)
{
    dlg_MarcaItem(I(id), !dlg_ItemMarcado(I(id)));
    dgestmin_item(D(), I(id), nullptr);
}
void escribe(int16_t id, const char *t)
{
    dlg_SetTextoItem(D(), I(id), t);
    dgestmin_item(D(), I(id), nullptr);
}
// Row k of the dialog: box 2 + 6k, spacing + 3, pop-up + 5.
int16_t fila(int k) { return (int16_t)(2 + 6 * k); }

std::vector<uint16_t> estribos_de(const tab_diametros_pil_t &d)
{
    return std::vector<uint16_t>(d.indDiamEstr, d.indDiamEstr + d.numDiamsEstr);
}
std::vector<std::pair<uint16_t, uint16_t>> barras_de(const tab_diametros_pil_t &d)
{
    std::vector<std::pair<uint16_t, uint16_t>> v;
    for (uint16_t i = 0; i < d.numDiams; i++) v.push_back({d.diam[i].indDiam, d.diam[i].indDiamMinEstr});
    return v;
}
bool iguales(const tab_diametros_pil_t &a, const tab_diametros_pil_t &b)
{
    if (a.serie != b.serie || a.serieEstr != b.serieEstr || a.numDiams != b.numDiams ||
        a.numDiamsEstr != b.numDiamsEstr)
        return false;
    for (uint16_t i = 0; i < a.numDiamsEstr; i++)
        if (a.indDiamEstr[i] != b.indDiamEstr[i]) return false;
    for (uint16_t i = 0; i < a.numDiams; i++)
        if (a.diam[i].indDiam != b.diam[i].indDiam || a.diam[i].indDiamMinEstr != b.diam[i].indDiamMinEstr ||
            a.diam[i].sepMaxEstr != b.diam[i].sepMaxEstr)
            return false;
    return true;
}

class Diametros : public PruebaEditores {
protected:
    static inline tab_diametros_pil_t *s_lista = nullptr;
    tabla_armado_t *copia_ = nullptr;
    std::vector<int16_t> usados_;

    void SetUp() override
    {
        PruebaEditores::SetUp();
        copia_ = tab_copia(datos()->tablaPil);
        s_lista = &copia_->diamPil;
        usados_.assign(barras()->numDiams, 0);
    }
    void TearDown() override
    {
        tab_libera(copia_);
        PruebaEditores::TearDown();
    }
    const serie_diametros_t *barras() { return dgtcomun_diametros_tabla(datos(), TABLA_ARM_PILARES, USHRT_MAX); }
    const serie_diametros_t *estribos() { return dgtcomun_diametros_tabla(datos(), TABLA_ESTR_PILARES, USHRT_MAX); }
    int16_t dialogo(const std::vector<std::function<void()>> &pasos, BOOL noesPilar)
    {
        return corre(pasos, [&] {
            return dtmin_Dialogo(s_lista, barras(), estribos(), s_lista->serieEstr, usados_.data(), noesPilar);
        });
    }
};

// The job's table: ties {6, 8} (indices 0, 1), bars 12 .. 32 mm (indices 3
// .. 8) each with its smallest tie; the rows are those six bars.
TEST_F(Diametros, EstribosMinimosDeUnPilar)
{
    ASSERT_EQ(estribos_de(*s_lista), (std::vector<uint16_t>{0, 1}));
    ASSERT_EQ(barras()->diam[7].diametro_mm, 25.0);
    static std::vector<int> v;
    static std::vector<std::pair<uint16_t, uint16_t>> tras;
    v.clear();
    cajas_botones = {0};   // Yes to 298
    EXPECT_EQ(dialogo({[] {
                           // rows: 12, 14, 16, 20, 25, 32 mm; row 6 on hidden
                           v.push_back(std::string(dlg_GetTextoItem(I(fila(4)))) == "25");
                           v.push_back(dlg_ItemVisible(I(fila(6))));
                           v.push_back(dlg_ItemVisible(I(74 + 8)));    // the last tie, 32 mm
                           v.push_back(dlg_ItemVisible(I(74 + 9)));
                           // the 25 mm bar's pop-up: its first entry is 8 mm
                           v.push_back(dtmin_GetEstrPopUp(s_lista, 1, 0));
                           pop_SetSeleccion(D(), (int16_t)(fila(4) + 5), 0);
                           dgestmin_item(D(), I((int16_t)(fila(4) + 5)), nullptr);
                           v.push_back(s_lista->diam[4].indDiamMinEstr);
                           // without the 8 mm tie the 25 mm bar has none: 622
                           caja(75);
                           v.push_back(dlg_ItemMarcado(I(75)));
                       },
                       [] {},
                       [] {
                           // the 6 mm tie is the smallest of four bars: 298, Yes
                           caja(74);
                       },
                       [] {},
                       [] {
                           tras = barras_de(*s_lista);
                           v.push_back((int)s_lista->numDiamsEstr);
                           dlg_TerminaDlog(1);
                       }},
                      FALSO),
              1);
    EXPECT_EQ(v, (std::vector<int>{1, 0, 1, 0, 1, 1, 1, 1}));
    EXPECT_EQ(cajas_con(622), 1);
    EXPECT_EQ(cajas_con(298), 1);
    EXPECT_EQ(tras, (std::vector<std::pair<uint16_t, uint16_t>>{{3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}));
    EXPECT_EQ(estribos_de(*s_lista), (std::vector<uint16_t>{1}));
}

// A bar the table uses, unmarked, is named by the question 300 on OK; No
// keeps the dialog open; Cancel then gives the list back exactly, arrays
// included, after a tie and a spacing were changed too.
TEST_F(Diametros, UsadosAlAceptarYCancelar)
{
    usados_[5] = 1;   // 16 mm
    tabla_armado_t *original = tab_copia(copia_);
    static std::vector<int> v;
    v.clear();
    cajas_botones = {1};   // No to 300
    EXPECT_EQ(dialogo({[] {
                           caja(76);   // the 10 mm tie added
                           escribe((int16_t)(fila(2) + 3), "20");
                           caja(fila(2));   // 16 mm off
                           v.push_back((int)s_lista->numDiams);
                           v.push_back(dlg_ItemVisible(I((int16_t)(fila(2) + 3))));
                           GuionPrueba::clic_id(0);
                       },
                       [] {},
                       [] {},
                       [] {
                           v.push_back(D() != nullptr && D()->id == DGESTMIN_DIALOGO);
                           dlg_TerminaDlog(0);
                       }},
                      FALSO),
              0);
    EXPECT_EQ(v, (std::vector<int>{5, 0, 1}));
    EXPECT_EQ(cajas_con(300), 1);
    EXPECT_TRUE(iguales(*s_lista, original->diamPil));
    tab_libera(original);
}

// Not a column: every diameter of the series has a row and every tie is
// offered; a new bar takes the default spacing (16 mm: 24 cm, 6 mm, not for
// columns: 15 diameters, 9 cm) and the spacing takes 5 to 30 cm; the last
// bar cannot be taken off (299).
TEST_F(Diametros, NoEsPilar)
{
    // the list: the 12 mm bar alone
    s_lista->numDiams = 1;
    s_lista->diam[0] = {3, 0, 0.18};
    static std::vector<double> v;
    v.clear();
    EXPECT_EQ(dialogo({[] {
                           v.push_back(dlg_ItemVisible(I(fila(8))));   // the 32 mm row
                           v.push_back(dlg_ItemVisible(I(fila(9))));
                           caja(fila(5));   // 16 mm
                           caja(fila(0));   // 6 mm
                           v.push_back(s_lista->numDiams);
                           v.push_back(s_lista->diam[0].indDiam);
                           v.push_back(s_lista->diam[0].sepMaxEstr);
                           v.push_back(s_lista->diam[2].sepMaxEstr);
                           escribe((int16_t)(fila(5) + 3), "31");
                           v.push_back(s_lista->diam[2].sepMaxEstr);
                           escribe((int16_t)(fila(5) + 3), "4");
                           v.push_back(s_lista->diam[2].sepMaxEstr);
                           escribe((int16_t)(fila(5) + 3), "30");
                           v.push_back(s_lista->diam[2].sepMaxEstr);
                           caja(fila(0));
                           caja(fila(5));
                       },
                       [] {
                           caja(fila(3));   // the last one: 299
                       },
                       [] {},
                       [] {
                           v.push_back(dlg_ItemMarcado(I(fila(3))));
                           v.push_back(s_lista->numDiams);
                           dlg_TerminaDlog(1);
                       }},
                      CIERTO),
              1);
    EXPECT_EQ(v, (std::vector<double>{1, 0, 3, 0, 0.09, 0.24, 0.24, 0.24, 0.30, 1, 1}));
    EXPECT_EQ(cajas_con(299), 1);
}

// A series of 14 bar and tie diameters: the first 12 get rows and boxes,
// one warning, and the dialog runs (items past 73 and 85 untouched).
TEST_F(Diametros, MasDeDoceDiametros)
{
    static serie_diametros_t s;
    static std::vector<diametro_t> d(14);
    static std::vector<std::string> nombres(14);
    for (size_t i = 0; i < d.size(); i++) {
        nombres[i] = std::to_string(10 + i);
        d[i] = diametro_t{};
        d[i].nombre = nombres[i].data();
        d[i].diametro_mm = 10.0 + (double)i;
    }
    s = serie_diametros_t{};
    s.numDiams = 14;
    s.diam = d.data();
    static std::vector<int> v;
    v.clear();
    const int16_t r = corre({[] {
                                 v.push_back(dlg_ItemVisible(I(fila(11))));
                                 v.push_back(dlg_ItemVisible(I(85)));
                                 v.push_back(std::string(dlg_GetTextoItem(I(85))) == "21");
                                 dlg_TerminaDlog(0);
                             }},
                            [&] { return dtmin_Dialogo(s_lista, &s, &s, 0, usados_.data(), CIERTO); });
    EXPECT_EQ(r, 0);
    EXPECT_EQ(v, (std::vector<int>{1, 1, 1}));
}

}   // namespace
