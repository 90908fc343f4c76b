// Tests of the per-floor rows in their dialog: the rows written, shown and
// greyed for a column on some floors of the job, and a typed width read,
// rounded after the question by concrete code, refused out of range, and
// followed by the floors below.
#include "hedpilar.h"

#include <string>
#include <vector>

#include "../../../job/tests/cajas_obra.h"
#include "opccalc.h"
#include "tipos_prueba.h"

namespace {

// Questions answered at their first event with the next key of s_teclas
// (Enter, yes, when none is left); each one counted.
std::vector<uint16_t> s_teclas;
int s_preguntas;
qdlog s_ultima;
int16_t responde(qdlog d, qevt)
{
    if (d != s_ultima) {
        s_ultima = d;
        s_preguntas++;
        plat_entrada_tecla(s_teclas.empty() ? static_cast<uint16_t>(PLAT_VK_RETURN) : s_teclas.front());
        if (!s_teclas.empty()) s_teclas.erase(s_teclas.begin());
    }
    return 1;
}

class Filas : public ObraTipos {
protected:
    void SetUp() override
    {
        ObraTipos::SetUp();
        ventanas_arranca();
        msg_selecciona_catalogo("/usr/VELK/Q8W/ENTPIL2", 1);
        di_PonObservador(responde, nullptr);
        s_teclas.clear();
        s_preguntas = 0;
        s_ultima = nullptr;
        o.numPlantas = 12;
        o.normaHorm = 1;
        o.datosRes.opcPil = (opcPil_t *)mem_calloc(1, sizeof(opcPil_t));
        o.datosRes.opcPil->recubrimiento_geometrico_estribos = 3.0;   // smallest side 0.06
        p_ = columna({1, 1, 1}, 2);   // floors 3 to 5
        f_ = hedpilar_filas_edicion(&o);
        hedpilar_filas_visibles(f_.plantasListadas, f_.desplazamiento, f_.filasVisibles, 0, &primera_, &tras_);
        // The rows of the edit dialog, each item of its kind, all shown.
        d_ = dlg_CreaDlog(0, 0, 600, 700, "Pilar", 7, 7);
        for (int16_t id = 0; id < f_.ultimoId; id++) {
            BYTE tipo = _TextoEstatico;
            if (id >= f_.primerIdEtiqueta && id < f_.primerDatRect && (id - f_.primerIdEtiqueta) % 2 == 1) tipo = _UserItem;
            if (id >= f_.primerDatRect && id < f_.primerDatMet) tipo = _EditText;
            if (id >= f_.primerDatMet && (id - f_.primerDatMet) % 3 == 0) tipo = _Boton;
            dlg_NuevoItem(d_, NULL, id, 0, 0, 10, 10, 1, "", 7, tipo, NULL, NULL);
        }
    }
    void TearDown() override
    {
        dlg_LiberaDlog(d_);
        ventanas_para();
        mem_free(o.datosRes.opcPil);
        o.datosRes.opcPil = NULL;
        ObraTipos::TearDown();
    }
    qitem item(int16_t id) { return dlg_GetItem(d_, id); }
    std::string texto(int16_t id)
    {
        const char *t = dlg_GetTextoItem(item(id));
        return t != nullptr ? t : "";
    }
    BOOL teclea(int16_t id, const char *valor)
    {
        dlg_SetTextoItem(d_, item(id), valor);
        miembro_metalico_t *ultima = NULL;
        return hedpilar_evento_fila(d_, item(id), NULL, &o, &o.pilar[p_], &f_, primera_, tras_, "%.2f?", CIERTO,
                                    &ultima);
    }
    double ancho_x(uint16_t story) { return descpiez_hdim_x(o.pilar[p_].planta[story].pieza); }
    uint16_t p_ = 0, primera_ = 0, tras_ = 0;
    hedpilar_filas_t f_{};
    qdlog d_ = nullptr;
};

TEST_F(Filas, LasFilasDelPilarSeMuestranYLasDemasSeApagan)
{
    hedpilar_muestra_filas(d_, &o.pilar[p_], &f_, primera_, tras_);
    for (uint16_t planta = 1; planta <= 12; planta++) {
        const int16_t etiqueta = hedpilar_id_fila(&f_, primera_, tras_, planta, -1);
        const bool del_pilar = planta >= 3 && planta <= 5;
        EXPECT_EQ(item(etiqueta)->color, del_pilar ? 4 : 8) << planta;
        EXPECT_EQ(dlg_ItemVisible(item((int16_t)(etiqueta + 1))), del_pilar) << planta;
        const int16_t rect = hedpilar_id_fila(&f_, primera_, tras_, planta, DESCPIEZ_HORMIGON_RECTANGULAR);
        const int16_t circ = hedpilar_id_fila(&f_, primera_, tras_, planta, DESCPIEZ_HORMIGON_CIRCULAR);
        EXPECT_EQ(dlg_ItemVisible(item(rect)), del_pilar) << planta;
        EXPECT_FALSE(dlg_ItemVisible(item((int16_t)(circ + 2)))) << planta;
    }
    hedpilar_actualiza_fila(d_, &o, &o.pilar[p_], &f_, primera_, tras_, 4);
    EXPECT_EQ(texto(100), "0.3");   // floor 4: row 8
    EXPECT_EQ(texto(102), "0.3");
}

TEST_F(Filas, UnAnchoTecleadoSeRedondeaSegunLaNorma)
{
    // Floor 4's width x.  Code 1: 0.33 asks; yes keeps it.
    EXPECT_TRUE(teclea(100, "0.33"));
    EXPECT_EQ(s_preguntas, 1);
    EXPECT_DOUBLE_EQ(ancho_x(1), 0.33);
    // No stores 0.35, and the floor below follows.
    s_teclas = {PLAT_VK_ESCAPE};
    EXPECT_TRUE(teclea(100, "0.34"));
    EXPECT_EQ(s_preguntas, 2);
    EXPECT_DOUBLE_EQ(ancho_x(1), 0.35);
    EXPECT_EQ(texto(100), "0.35");
    EXPECT_DOUBLE_EQ(ancho_x(0), 0.35);
    EXPECT_EQ(texto(103), "0.35");
    EXPECT_DOUBLE_EQ(ancho_x(2), 0.30);   // the floor above stays
    // Code 2 takes it as typed, without asking.
    o.normaHorm = 2;
    EXPECT_TRUE(teclea(97, "0.27"));
    EXPECT_EQ(s_preguntas, 2);
    EXPECT_DOUBLE_EQ(ancho_x(2), 0.27);
    // Out of range, or the same value: nothing changes, the stored value shows.
    EXPECT_FALSE(teclea(97, "10"));
    EXPECT_FALSE(teclea(97, "0.05"));
    EXPECT_FALSE(teclea(97, "abc"));
    EXPECT_FALSE(teclea(97, "0.27"));
    EXPECT_DOUBLE_EQ(ancho_x(2), 0.27);
    EXPECT_EQ(texto(97), "0.27");
}

TEST_F(Filas, DoceFilasDeTreinta)
{
    hedpilar_prepara_filas(d_, &o.pilar[p_], &f_, 7, CIERTO);
    // The top floor in row 0, floor 1 in row 11; rows 12 to 29 hidden.
    EXPECT_EQ(texto(16), "12");
    EXPECT_EQ(texto(16 + 2 * 11), "1");
    for (int r = 0; r < 30; r++) {
        const bool oculta = r >= 12;
        EXPECT_EQ(dlg_ItemVisible(item((int16_t)(16 + 2 * r + 1))), !oculta && (r >= 7 && r <= 9)) << r;
        if (oculta) {
            EXPECT_FALSE(dlg_ItemVisible(item((int16_t)(16 + 2 * r)))) << r;
            EXPECT_FALSE(dlg_ItemVisible(item((int16_t)(76 + 3 * r)))) << r;
        } else {
            EXPECT_TRUE(dlg_ItemVisible(item((int16_t)(16 + 2 * r)))) << r;
            EXPECT_EQ(item((int16_t)(16 + 2 * r))->color, r >= 7 && r <= 9 ? 4 : 8) << r;
        }
    }
}

TEST_F(Filas, LasFlechasPasanDeUnaPlantaAOtra)
{
    int confirmados = 0;
    static int *cuenta;
    cuenta = &confirmados;
    auto confirma = [](qdlog) { (*cuenta)++; };
    auto pulsa = [&](int16_t foco, BYTE tecla, BYTE codigo) {
        dlg_SetFoco(d_, item(foco), 0);
        evento_t e{};
        e.tipo = _EVT_KEYB;
        e.tecla = tecla;
        e.codigo = codigo;
        const BOOL usada = hedpilar_teclado_filas(d_, &e, &o.pilar[p_], &f_, confirma);
        return usada ? dlg_GetItemFoco(d_)->id : -1;
    };
    EXPECT_EQ(pulsa(10, 13, 13), 97);   // Enter on the entry item: floor 5's width x
    EXPECT_EQ(pulsa(99, 0, 80), 100);   // Down from its width y: floor 4
    EXPECT_EQ(pulsa(100, 0, 72), 99);   // Up from floor 4's width x
    EXPECT_EQ(pulsa(97, 'a', 0), -1);   // other keys pass
    EXPECT_EQ(confirmados, 3);
}

// What the section drawer was given.
rect16_t s_marco;
double s_giro;
BYTE s_color;
void dibuja(void *, qdlog, const rect16_t *marco, const obra_t *, const pilar_t *pilar, uint16_t, BYTE color)
{
    s_marco = *marco;
    s_giro = pilar->giro;
    s_color = color;
}

TEST_F(Filas, LaSeccionSeDibujaDentroDeSuItemSinGiro)
{
    hedpilar_servicios_t s{};
    s.dibuja_seccion = dibuja;
    hedpilar_registra_servicios(&s);
    o.pilar[p_].giro = 30.0;
    qitem u = item(31);
    u->ritem = {100, 50, 160, 90};
    hedpilar_dibuja_seccion(NULL, d_, u, &o, &o.pilar[p_], 2);
    EXPECT_EQ(s_marco.left, 102);
    EXPECT_EQ(s_marco.top, 52);
    EXPECT_EQ(s_marco.right, 158);
    EXPECT_EQ(s_marco.bottom, 88);
    EXPECT_EQ(s_giro, 0.0);
    EXPECT_EQ(s_color, 7);
    EXPECT_EQ(o.pilar[p_].giro, 30.0);   // given back
    hedpilar_registra_servicios(NULL);
}

}   // namespace
