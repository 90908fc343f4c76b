// Tests of the slab minimum-moment dialog by its items, at job level and for
// a panel: the span zones of the pictures and where their values go, the
// records handed back on acceptance (and not on cancelling), the buttons
// that give panels the record, and the picking of panels with its undo
// step.  Runs on the panel editing's test job: "izquierda" one-way,
// "arriba" made a hollow-core panel, "abajo" a solid slab.
#include "dgmomin.h"

#include <array>

#include "alvplapa.h"
#include "ctlcompu.h"
#include "dialogos.h"
#include "prueba_informes.h"
#include "prueba_panyos_obra.h"
#include "recurgen.h"
#include "textuni.h"
#include "../../tests/cajas_dialogo.h"

namespace {

typedef std::array<tramo_mom_min_t, 4> tramos_t;

momentos_minimos_t mm_registro(int32_t comprobacion, const tramos_t *t = nullptr)
{
    momentos_minimos_t m;
    mominpa_inicializa(&m);
    m.comprobacion = comprobacion;
    if (t != nullptr) {
        m.tramos_mom_min = (tramo_mom_min_t *)mem_calloc(4, sizeof(tramo_mom_min_t));
        for (int i = 0; i < 4; i++) m.tramos_mom_min[i] = (*t)[i];
    }
    return m;
}

std::string describe(const momentos_minimos_t &m)
{
    std::string s = std::to_string(m.comprobacion);
    if (m.tramos_mom_min == nullptr) return s + " sin tramos";
    for (int i = 0; i < 4; i++) {
        const tramo_mom_min_t &t = m.tramos_mom_min[i];
        s += " {" + std::to_string(t.aplicar) + "," + std::to_string(t.neg_extremo) + "," +
             std::to_string(t.neg_interior) + "," + std::to_string(t.positivo) + "}";
    }
    return s;
}

class MomentosMinimos : public PanyosObra {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        PanyosObra::SetUp();
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
        pa_libera_datos_tipo(arriba);
        arriba->tipo_panyo = PANYO_ALVEOPLACA;
        arriba->datos_tipo_panyo = alvplapa_crea("AP25", NULL, 0);
        *pa_momentos_minimos(izquierda) = mm_registro(MMIN_NO_HACER_COMPROBACION);
        *pa_momentos_minimos(arriba) = mm_registro(MMIN_NO_HACER_COMPROBACION);
        obra_ = mm_registro(MMIN_COMPROBAR_CON_VALORES, &OBRA);
    }
    void TearDown() override
    {
        if (dlg_ != nullptr) dgmomin_termina_dialogo(dlg_, nullptr, nullptr, FALSO);
        mominpa_libera(&obra_);
        mominpa_libera(&panyo_);
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        msg_selecciona_catalogo(NULL, -1);
        PanyosObra::TearDown();
    }
    void abre(momentos_minimos_t *panel, BOOL obra, int32_t *estado = nullptr)
    {
        dlg_ = dgmomin_prepara_dialogo(panel, &obra_, obra, CIERTO, CIERTO, estado, ope_GrupoActual);
        ASSERT_NE(dlg_, nullptr);
    }
    void termina(momentos_minimos_t *panel, BOOL aceptado)
    {
        dgmomin_termina_dialogo(dlg_, panel, &obra_, aceptado);
        dlg_ = nullptr;
    }
    void pulsa(int16_t id) { dgmomin_item(dlg_, dlg_GetItem(dlg_, id), nullptr); }
    // A click on a check box: its mark turns over, then the item runs.
    void marca(int16_t id)
    {
        qitem it = dlg_GetItem(dlg_, id);
        dlg_MarcaItem(it, !dlg_ItemMarcado(it));
        dgmomin_item(dlg_, it, nullptr);
    }
    bool visible(int16_t id) const { return dlg_ItemVisible(dlg_GetItem(dlg_, id)); }
    bool habilitado(int16_t id) const { return dlg_ItemHabilitado(dlg_GetItem(dlg_, id)); }
    bool marcado(int16_t id) const { return dlg_ItemMarcado(dlg_GetItem(dlg_, id)); }
    std::string texto_item(int16_t id) const { return dlg_GetTextoItem(dlg_GetItem(dlg_, id)); }
    static std::string catalogo(uint16_t n) { return msg_texto(TU_CATALOGO_UNIDIR, n); }
    // The value box of a zone answered with the text typed.
    static void zona(int16_t tipo, int16_t z, const char *tecleado)
    {
        s_tecleado = tecleado;
        di_PonObservador(
            [](qdlog d, qevt) -> int16_t {
                for (qitem it = d->primerItem; it != nullptr; it = it->siguiente)
                    if (it->tipo == _EditText) dlg_SetTextoItem(d, it, s_tecleado);
                dlg_TerminaDlog(1);
                return 1;
            },
            nullptr);
        dgmomin_pulsa_zona(nullptr, tipo, z);
        di_PonObservador(cajas_responde, nullptr);
    }
    static inline const char *s_tecleado = "";
    static constexpr tramos_t OBRA = {{{1, 0, 0, 14}, {1, 0, 12, 14}, {1, 12, 12, 14}, {0, 0, 0, 0}}};
    momentos_minimos_t obra_{}, panyo_{};
    qdlog dlg_ = nullptr;
};

TEST(ZonasMomentosMinimos, ZonasDeLosDibujos)
{
    struct caso {
        int16_t tipo;
        double x, y;
        int16_t zona;
    } casos[] = {
        {DGMOMIN_AISLADO, 75, 90, DGMOMIN_IZQUIERDA},   {DGMOMIN_AISLADO, 35, 78, DGMOMIN_IZQUIERDA},
        {DGMOMIN_AISLADO, 34.9, 90, -1},                {DGMOMIN_AISLADO, 225, 105, DGMOMIN_DERECHA},
        {DGMOMIN_AISLADO, 225, 105.1, -1},              {DGMOMIN_AISLADO, 150, 10, DGMOMIN_POSITIVO},
        {DGMOMIN_AISLADO, 150, 50, -1},                 {DGMOMIN_EXTREMO, 10, 80, DGMOMIN_IZQUIERDA},
        {DGMOMIN_EXTREMO, 150, 80, DGMOMIN_DERECHA},    {DGMOMIN_EXTREMO, 100, 0, DGMOMIN_POSITIVO},
        {DGMOMIN_EXTREMO, 225, 80, -1},                 {DGMOMIN_INTERMEDIO, 265, 80, DGMOMIN_DERECHA},
        {DGMOMIN_VOLADIZO, 75, 90, DGMOMIN_IZQUIERDA},  {DGMOMIN_VOLADIZO, 225, 90, -1},
        {DGMOMIN_VOLADIZO, 150, 10, -1},
    };
    for (const caso &c : casos) EXPECT_EQ(dgmomin_zona(c.tipo, c.x, c.y), c.zona) << c.tipo << " " << c.x << " " << c.y;
}

TEST(ZonasMomentosMinimos, DondeVaElValorDeCadaZona)
{
    // 12 typed in each zone, from a set of zeros: the fields it reaches
    // (aplicar, extremo, interior, positivo of the kind).
    struct caso {
        int16_t tipo, zona;
        tramo_mom_min_t esperado;
    } casos[] = {
        {DGMOMIN_AISLADO, DGMOMIN_IZQUIERDA, {1, 12, 12, 0}}, {DGMOMIN_AISLADO, DGMOMIN_DERECHA, {1, 12, 12, 0}},
        {DGMOMIN_AISLADO, DGMOMIN_POSITIVO, {1, 0, 0, 12}},   {DGMOMIN_EXTREMO, DGMOMIN_IZQUIERDA, {1, 12, 0, 0}},
        {DGMOMIN_EXTREMO, DGMOMIN_DERECHA, {1, 0, 12, 0}},    {DGMOMIN_EXTREMO, DGMOMIN_POSITIVO, {1, 0, 0, 12}},
        {DGMOMIN_INTERMEDIO, DGMOMIN_DERECHA, {1, 12, 12, 0}}, {DGMOMIN_VOLADIZO, DGMOMIN_IZQUIERDA, {1, 0, 12, 0}},
    };
    for (const caso &c : casos) {
        tramo_mom_min_t t[4] = {{1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}};
        ASSERT_TRUE(dgmomin_asigna_zona(t, c.tipo, c.zona, 12));
        const tramo_mom_min_t &r = t[c.tipo];
        EXPECT_EQ(std::vector<int>({r.aplicar, r.neg_extremo, r.neg_interior, r.positivo}),
                  std::vector<int>({c.esperado.aplicar, c.esperado.neg_extremo, c.esperado.neg_interior,
                                    c.esperado.positivo}))
            << c.tipo << " " << c.zona;
        for (int16_t k = 0; k < 4; k++) {
            if (k == c.tipo) continue;
            EXPECT_EQ(t[k].neg_extremo + t[k].neg_interior + t[k].positivo, 0);
        }
    }
    // Values typed: 1..7 become 8, 0 shows "-", above 99 stays 99.
    tramo_mom_min_t t[4] = {};
    char s[8];
    struct valor {
        int32_t tecleado;
        const char *mostrado;
    } valores[] = {{3, "8"}, {7, "8"}, {8, "8"}, {0, "-"}, {99, "99"}, {150, "99"}, {-4, "-"}};
    for (const valor &v : valores) {
        dgmomin_asigna_zona(t, DGMOMIN_EXTREMO, DGMOMIN_POSITIVO, v.tecleado);
        dgmomin_texto_zona(t, DGMOMIN_EXTREMO, DGMOMIN_POSITIVO, s, sizeof s);
        EXPECT_STREQ(s, v.mostrado) << v.tecleado;
    }
}

TEST(ZonasMomentosMinimos, UnTipoOUnaZonaFueraDeLasTablasNoHaceNada)
{
    tramo_mom_min_t t[4] = {{1, 5, 6, 7}, {1, 5, 6, 7}, {1, 5, 6, 7}, {1, 5, 6, 7}};
    char s[8] = "x";
    uint16_t v = 1;
    std::vector<std::string> informes = prueba_informes([&] {
        EXPECT_EQ(dgmomin_zona(4, 75, 90), -1);
        EXPECT_FALSE(dgmomin_asigna_zona(t, -1, DGMOMIN_IZQUIERDA, 20));
        EXPECT_FALSE(dgmomin_asigna_zona(t, DGMOMIN_VOLADIZO, DGMOMIN_POSITIVO, 20));   // not offered
        EXPECT_FALSE(dgmomin_valor_zona(t, DGMOMIN_AISLADO, 3, &v));
        dgmomin_texto_zona(t, 9, DGMOMIN_IZQUIERDA, s, sizeof s);
    });
    EXPECT_EQ(informes.size(), 5u);   // each reported
    EXPECT_EQ(v, 0);
    EXPECT_STREQ(s, "");
    for (const tramo_mom_min_t &k : t) EXPECT_EQ(k.neg_extremo * 100 + k.neg_interior * 10 + k.positivo, 567);
}

TEST_F(MomentosMinimos, NivelDeObraConValoresPropios)
{
    mominpa_libera(&obra_);
    obra_ = mm_registro(MMIN_NO_HACER_COMPROBACION);
    abre(nullptr, CIERTO);
    EXPECT_STREQ(dlg_->titulo, catalogo(1763).c_str());
    EXPECT_FALSE(visible(3));   // the job's values: not at job level
    EXPECT_TRUE(visible(0));
    EXPECT_FALSE(visible(14));
    EXPECT_EQ(texto_item(4), catalogo(1749));
    EXPECT_EQ(texto_item(1), catalogo(101));
    EXPECT_TRUE(marcado(2));
    for (int16_t k = 5; k <= 12; k++) EXPECT_FALSE(habilitado(k)) << k;

    pulsa(4);   // own values: every kind applies, all divisors 0
    EXPECT_TRUE(marcado(4));
    for (int16_t k = 5; k <= 12; k++) EXPECT_TRUE(habilitado(k)) << k;
    zona(DGMOMIN_AISLADO, DGMOMIN_IZQUIERDA, "12");   // both supports of the isolated span
    zona(DGMOMIN_EXTREMO, DGMOMIN_POSITIVO, "3");     // 8
    marca(8);                                         // no cantilevers
    EXPECT_FALSE(habilitado(12));
    zona(DGMOMIN_VOLADIZO, DGMOMIN_IZQUIERDA, "20");  // a kind not applied takes nothing
    // The pictures and the legend draw without a report, and draw ink.
    pantalla_planta_blanco();
    EXPECT_TRUE(prueba_informes([&] {
                    for (int16_t k = 9; k <= 13; k++) ctl_DibujaUserItemEscala(dlg_, dlg_GetItem(dlg_, k));
                }).empty());
    for (int16_t k = 9; k <= 13; k++) {
        const rect16_t &r = dlg_GetItem(dlg_, k)->ritem;
        int tinta = 0;
        for (int y = r.top; y < r.bottom; y++)
            for (int x = r.left; x < r.right; x++) tinta += plat_dc_lee_pixel(bucle_GetHDC(), x, y) != 0xFFFFFFu;
        EXPECT_GT(tinta, 20) << k;
    }
    termina(nullptr, CIERTO);
    EXPECT_EQ(describe(obra_), "2 {1,12,12,0} {1,0,0,8} {1,0,0,0} {0,0,0,0}");

    // Back to none: the set is dropped on acceptance; cancelling keeps all.
    abre(nullptr, CIERTO);
    EXPECT_TRUE(marcado(4));
    pulsa(2);
    termina(nullptr, FALSO);
    EXPECT_EQ(describe(obra_), "2 {1,12,12,0} {1,0,0,8} {1,0,0,0} {0,0,0,0}");
    abre(nullptr, CIERTO);
    pulsa(2);
    termina(nullptr, CIERTO);
    EXPECT_EQ(describe(obra_), "0 sin tramos");
}

TEST_F(MomentosMinimos, NivelDePanyoConLosDeLaObra)
{
    panyo_ = mm_registro(MMIN_COMPROBAR_CON_OBRA);
    abre(&panyo_, FALSO);
    EXPECT_TRUE(visible(3));
    EXPECT_TRUE(marcado(3));
    EXPECT_EQ(texto_item(4), catalogo(1750));
    EXPECT_TRUE(visible(0));   // no picking state: accept, and cancel says 101
    EXPECT_EQ(texto_item(1), catalogo(101));
    EXPECT_FALSE(visible(14));
    // The job's values are shown: the cantilever does not apply there, and a
    // click on its box only gives the mark back.
    EXPECT_TRUE(marcado(5));
    EXPECT_FALSE(marcado(8));
    marca(8);
    EXPECT_FALSE(marcado(8));
    EXPECT_FALSE(habilitado(9));   // pictures only for own values
    termina(&panyo_, FALSO);
    EXPECT_EQ(describe(panyo_), "1 sin tramos");

    // Own values start from the job's; the job's record is not handed back.
    abre(&panyo_, FALSO);
    pulsa(4);
    zona(DGMOMIN_INTERMEDIO, DGMOMIN_DERECHA, "10");
    termina(&panyo_, CIERTO);
    EXPECT_EQ(describe(panyo_), "2 {1,0,0,14} {1,0,12,14} {1,10,10,14} {0,0,0,0}");
    EXPECT_EQ(describe(obra_), "2 {1,0,0,14} {1,0,12,14} {1,12,12,14} {0,0,0,0}");
}

TEST_F(MomentosMinimos, BotonesQueDanElRegistroALosPanyos)
{
    int32_t estado = 0;
    const tramos_t propios = {{{1, 9, 9, 9}, {1, 9, 9, 9}, {1, 9, 9, 9}, {1, 0, 9, 0}}};
    panyo_ = mm_registro(MMIN_COMPROBAR_CON_VALORES, &propios);
    abre(&panyo_, FALSO, &estado);
    EXPECT_FALSE(visible(0));
    EXPECT_EQ(texto_item(1), catalogo(579));
    for (int16_t k = 14; k <= 17; k++) EXPECT_TRUE(visible(k)) << k;
    pulsa(16);   // only the one-way panels
    EXPECT_EQ(describe(*pa_momentos_minimos(izquierda)), describe(panyo_));
    EXPECT_EQ(describe(*pa_momentos_minimos(arriba)), "0 sin tramos");
    pulsa(3);    // the job's values, given to all: the kind alone
    pulsa(15);
    EXPECT_EQ(describe(*pa_momentos_minimos(izquierda)), "1 sin tramos");
    EXPECT_EQ(describe(*pa_momentos_minimos(arriba)), "1 sin tramos");
    EXPECT_TRUE(pl_hayCambios(ope_GrupoActual));
    termina(&panyo_, FALSO);
    momentos_minimos_t esperado = mm_registro(MMIN_COMPROBAR_CON_VALORES, &propios);
    EXPECT_EQ(describe(panyo_), describe(esperado));
    mominpa_libera(&esperado);

    // One kind of panel on the floor: no buttons by kind.
    dlg_ = dgmomin_prepara_dialogo(&panyo_, &obra_, FALSO, CIERTO, FALSO, &estado, ope_GrupoActual);
    ASSERT_NE(dlg_, nullptr);
    EXPECT_TRUE(visible(15));
    EXPECT_FALSE(visible(16));
    EXPECT_FALSE(visible(17));
    termina(&panyo_, FALSO);
}

TEST_F(MomentosMinimos, IgualdadDeRegistros)
{
    const tramos_t otros = {{{1, 9, 9, 9}, {1, 9, 9, 9}, {1, 9, 9, 9}, {1, 0, 9, 0}}};
    momentos_minimos_t ninguno = mm_registro(0), deObra = mm_registro(1), comoObra = mm_registro(2, &OBRA),
                       otro = mm_registro(2, &otros);
    struct caso {
        const momentos_minimos_t *a, *b;
        bool iguales;
    } casos[] = {
        {&ninguno, &ninguno, true}, {&ninguno, &deObra, false}, {&deObra, &comoObra, true},
        {&comoObra, &deObra, true}, {&deObra, &otro, false},    {&otro, &otro, true},
        {&comoObra, &otro, false},  {&ninguno, &comoObra, false},
    };
    for (const caso &c : casos)
        EXPECT_EQ(dgmomin_iguales(c.a, c.b, &obra_) != 0, c.iguales) << describe(*c.a) << " / " << describe(*c.b);
    for (momentos_minimos_t *m : {&ninguno, &deObra, &comoObra, &otro}) mominpa_libera(m);
}

TEST_F(MomentosMinimos, ElegirPanyosEnLaPlanta)
{
    const tramos_t propios = {{{1, 9, 9, 9}, {1, 9, 9, 9}, {1, 9, 9, 9}, {1, 0, 9, 0}}};
    momentos_minimos_t rec = mm_registro(MMIN_COMPROBAR_CON_VALORES, &propios);
    const punto_t enIzquierda{1.5, 2.0}, enAbajo{4.5, 1.0};
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    ASSERT_TRUE(dgmomin_pulsa_panyo(&enIzquierda, &rec, ope_GrupoActual));
    EXPECT_EQ(describe(*pa_momentos_minimos(panyo_en(1.5, 2.0))), describe(rec));
    EXPECT_EQ(unre_texto_UNDO(), texto("#998#"));
    const int16_t paso = unre_pila()->indice;
    // Already equal, or not a one-way or hollow-core panel: no change, no step.
    EXPECT_FALSE(dgmomin_pulsa_panyo(&enIzquierda, &rec, ope_GrupoActual));
    EXPECT_FALSE(dgmomin_pulsa_panyo(&enAbajo, &rec, ope_GrupoActual));
    EXPECT_EQ(unre_pila()->indice, paso);
    unre_deshacer();
    EXPECT_TRUE(pl_compara(antes, ope_GrupoActual));
    EXPECT_EQ(describe(*pa_momentos_minimos(panyo_en(1.5, 2.0))), "0 sin tramos");
    pl_libera(antes);
    mominpa_libera(&rec);
}

}  // namespace


namespace {

// The panel operation's minimum-moment row driven by events on the test job
// without a screen: the dialog asks for the picking, picks give the panel
// the current panel data's record (one undo step), the second button ends
// the picking and the next event opens the dialog again; cancelled, the
// sub-operation ends.
class MomentosMinimosOperacion : public PanyosObra {};

TEST_F(MomentosMinimosOperacion, ElegirPanyosDesdeElDialogo)
{
    *pa_momentos_minimos(izquierda) = mm_registro(MMIN_NO_HACER_COMPROBACION);
    datos_panyo_actual_t *d = opp_datos_panyo_actual();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->mom_min_pa, nullptr);
    ASSERT_EQ(d->mom_min_pa->comprobacion, MMIN_COMPROBAR_CON_OBRA);
    opp_asigna_subopcion(9);
    static int16_t s_abierto;
    s_abierto = -1;
    const int r = con_dialogo({[] {
                                  qdlog q = dlg_GetDlogPtr();
                                  s_abierto = q->id;
                                  dgmomin_item(q, dlg_GetItem(q, 14), nullptr);   // pick panels
                              }},
                              [] { return evento(0, 1.5, 2.0); });
    EXPECT_EQ(s_abierto, DGMOMIN_DIALOGO);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(d->marcas[DGMOMIN_MARCA], 1);
    EXPECT_EQ(evento(0, 1.5, 2.0), 1);   // the picking starts
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    evento('1', 1.5, 2.0);
    EXPECT_EQ(pa_momentos_minimos(panyo_en(1.5, 2.0))->comprobacion, MMIN_COMPROBAR_CON_OBRA);
    EXPECT_EQ(unre_texto_UNDO(), texto("#998#"));
    evento('2', 1.5, 2.0);
    EXPECT_EQ(d->marcas[DGMOMIN_MARCA], 0);
    EXPECT_EQ(opp_subopcion(), 9);
    // The dialog again, cancelled: the sub-operation ends.
    s_abierto = -1;
    con_dialogo({[] {
                    s_abierto = dlg_GetDlogPtr()->id;
                    dlg_TerminaDlog(0);
                }},
                [] { return evento(0, 1.5, 2.0); });
    EXPECT_EQ(s_abierto, DGMOMIN_DIALOGO);
    EXPECT_EQ(opp_subopcion(), 0);
    unre_deshacer();
    EXPECT_TRUE(pl_compara(antes, ope_GrupoActual));
    pl_libera(antes);
}

}  // namespace
