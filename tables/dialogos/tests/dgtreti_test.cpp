// Tests of the waffle-slab table editor through scripted dialogs: groups
// within the comparison precision, bar counts (one byte), the validation
// that refuses equal reinforcement whatever the depths, and OK and Cancel.
#include "dgtreti.h"

#include "prueba_editores.h"

#include "convers.h"
#include "datmater.h"
#include "listaitm.h"
#include "tabgen.h"

namespace {

#define TIPO TABLA_ARM_RETI_INF

datosRes_t *s_datos = nullptr;
qdlog D() { return dlg_GetDlogPtr(); }
qitem I(int16_t id) { return dlg_GetItem(D(), id); }
void boton(int16_t id) { dgtreti_item(D(), I(id), nullptr); }
void grupo(int16_t lin)
{
    li_SetCeldaActual(I(7), lin, 1);
    dgtreti_item(D(), I(7), nullptr);
}
tabla_armado_t *tabla() { return *dgtcomun_tabla_tipo(s_datos, TIPO, USHRT_MAX); }
void celda(int16_t id, int16_t lin, int16_t col, const char *t) { dgtreti_cambia_celda(id, lin, col, t); }

tab_ent_reti_t ent(tab_barras_t b, tab_barras_t r1, tab_barras_t r2, double mn, double mx)
{
    tab_ent_reti_t e = {};
    e.base = b;
    e.ref1 = r1;
    e.ref2 = r2;
    e.cantoMin = mn;
    e.cantoMax = mx;
    return e;
}

class Reticulares : public PruebaEditores {
protected:
    tabla_armado_t *original_ = nullptr;
    uint16_t serie_ = 0;

    void SetUp() override
    {
        PruebaEditores::SetUp();
        s_datos = datos();
        tabla_armado_t **slot = dgtcomun_tabla_tipo(datos(), TIPO, USHRT_MAX);
        ASSERT_NE(*slot, nullptr);
        serie_ = (*slot)->diametros.serie;
        // A group without base bars and a group of two lines.
        pon({ent({0, 0}, {2, 1}, {0, 0}, 0, 9.999), ent({2, 2}, {2, 2}, {1, 3}, 0, 0.3),
             ent({2, 2}, {3, 2}, {0, 0}, 0.3, 9.999)});
    }
    void TearDown() override
    {
        if (original_ != nullptr) tab_libera(original_);
        PruebaEditores::TearDown();
    }
    tabla_armado_t *reti(const std::vector<tab_ent_reti_t> &v)
    {
        tabla_armado_t *t = tab_nueva(TABLA_RETI, 'I', 0);
        t->numTabla = 0;
        if (t->nombre != nullptr) cad_libera(t->nombre);
        t->nombre = cad_duplica("Reticulares de prueba");
        t->diametros.serie = serie_;
        const uint16_t d[] = {1, 2, 3, 5};
        t->diametros.numDiams = 4;
        t->diametros.indDiam = (uint16_t *)mem_calloc(4, sizeof(uint16_t));
        for (int i = 0; i < 4; i++) t->diametros.indDiam[i] = d[i];
        t->numEntradas = (uint16_t)v.size();
        t->lista.reti = (tab_ent_reti_t *)mem_calloc(v.size(), sizeof(tab_ent_reti_t));
        for (size_t i = 0; i < v.size(); i++) t->lista.reti[i] = v[i];
        tab_ordena(t, &datos()->serie[serie_]);
        return t;
    }
    void pon(const std::vector<tab_ent_reti_t> &v, bool instalar = true)
    {
        tabla_armado_t **slot = dgtcomun_tabla_tipo(datos(), TIPO, USHRT_MAX);
        tab_libera(*slot);
        *slot = reti(v);
        if (instalar) {
            ASSERT_TRUE(dgt_guarda_tabla(datos(), *slot, TIPO, FALSO, 0, norma()));
        }
        if (original_ != nullptr) tab_libera(original_);
        original_ = tab_copia(*slot);
    }
    int16_t edita(const std::vector<std::function<void()>> &pasos)
    {
        return corre(pasos, [&] { return dgtreti_edita(datos(), norma(), TIPO); });
    }
};

// Counts: a base count on a group without bars takes the table's first
// diameter; 0 for the first reinforcement is ignored, for the second it
// clears the diameter; negative counts and counts above 255 are refused.
TEST_F(Reticulares, NumerosDeBarras)
{
    static std::vector<int> v;
    v.clear();
    const int16_t r = edita({[] {
        v.push_back(dgtreti_num_grupos());
        celda(7, 0, 1, "2");
        v.push_back(dgtreti_grupo(0)->numBarras);
        v.push_back(dgtreti_grupo(0)->indDiam);
        for (const char *t : {"300", "-1", "x"}) {
            celda(7, 0, 1, t);
            v.push_back(dgtreti_grupo(0)->numBarras);
        }
        grupo(1);
        // the lines of group 2 in table order: 3 bars of 2, then 2 of 2 and 1 of 3
        celda(8, 0, 1, "0");
        v.push_back(tabla()->lista.reti[1].ref1.numBarras);
        celda(8, 1, 3, "0");
        v.push_back(tabla()->lista.reti[2].ref2.numBarras);
        v.push_back(tabla()->lista.reti[2].ref2.indDiam);
        v.push_back(std::string(dgtreti_celda(8, 1, 4)).empty());
        celda(8, 0, 3, "2");
        v.push_back(tabla()->lista.reti[1].ref2.numBarras);
        v.push_back(tabla()->lista.reti[1].ref2.indDiam);
        celda(8, 0, 3, "256");
        v.push_back(tabla()->lista.reti[1].ref2.numBarras);
        dlg_TerminaDlog(0);
    }});
    EXPECT_EQ(r, 0);
    EXPECT_EQ(v, (std::vector<int>{2, 2, 1, 2, 2, 2, 3, 0, 0, 1, 2, 1, 2}));
    EXPECT_TRUE(tab_iguales(tabla(), original_));
}

// Bases whose ratios differ by less than the comparison precision are one
// group when the table opens, and two such groups are refused (613).
TEST_F(Reticulares, GruposDentroDeLaPrecision)
{
    serie_diametros_t &s = datos()->serie[serie_];
    s.diam[1].area_m2 = s.diam[2].area_m2 * 2 + 1e-12;   // one bar of 1 as two of 2, nearly
    pon({ent({1, 1}, {2, 2}, {0, 0}, 0, 9.999), ent({2, 2}, {3, 2}, {0, 0}, 0, 9.999)});
    static uint16_t grupos;
    static BOOL valida;
    edita({[] {
        grupos = dgtreti_num_grupos();
        boton(9);
        celda(7, 1, 1, "1");   // first diameter of the list: 1
        valida = dgtreti_valida();
        dlg_TerminaDlog(0);
    }});
    EXPECT_EQ(grupos, 1);
    EXPECT_FALSE(valida);
    EXPECT_EQ(cajas_con(613), 1);
}

TEST_F(Reticulares, Validacion)
{
    using pasos_t = std::function<void()>;
    const struct {
        const char *nombre;
        pasos_t pasos;
        uint16_t texto;
    } casos[] = {
        {"refuerzos iguales con cantos apartados",
         [] { grupo(1); celda(8, 1, 1, "3"); celda(8, 1, 3, "0"); celda(8, 0, 5, "400"); }, 617},
        {"linea sin primer refuerzo", [] { grupo(1); boton(12); }, 619},
        {"grupo copiado", [] { grupo(1); boton(11); }, 613},
        {"canto minimo mayor", [] { tabla()->lista.reti[0].cantoMin = 0.5; tabla()->lista.reti[0].cantoMax = 0.3; }, 616},
        {"valida", [] {}, 0},
    };
    for (const auto &c : casos) {
        cajas_mostradas.clear();
        static BOOL valida;
        static pasos_t pasos;
        pasos = c.pasos;
        edita({[] {
            pasos();
            valida = dgtreti_valida();
            dlg_TerminaDlog(0);
        }});
        EXPECT_EQ(valida != FALSO, c.texto == 0) << c.nombre;
        if (c.texto != 0) {
            EXPECT_EQ(cajas_con(c.texto), 1) << c.nombre;
        }
        EXPECT_TRUE(tab_iguales(tabla(), original_)) << c.nombre;
    }
}

// OK on an unchanged table keeps the line without reinforcement of a group
// shown empty; OK after a change writes the installed table.
TEST_F(Reticulares, AceptarConservaYEscribe)
{
    pon({ent({0, 0}, {2, 1}, {0, 0}, 0, 9.999), ent({4, 5}, {0, 0}, {0, 0}, 0, 9.999),
         ent({2, 2}, {3, 2}, {0, 0}, 0.3, 9.999)},
        false);   // a line without reinforcement is refused by the writer: the job's copy only
    static uint16_t grupos;
    EXPECT_EQ(edita({[] {
                  grupos = dgtreti_num_grupos();
                  GuionPrueba::clic_id(0);
              }}),
              1);
    EXPECT_EQ(grupos, 3);
    EXPECT_EQ(tabla()->numEntradas, 3);
    EXPECT_TRUE(tab_iguales(tabla(), original_));
    // a change: the group of 4 bars goes, the table is validated and written
    cajas_botones = {0};
    EXPECT_EQ(edita({[] {
                         grupo(2);
                         boton(10);
                         GuionPrueba::clic_id(0);
                     },
                     [] {}}),
              1);
    EXPECT_EQ(cajas_con(369), 1);
    tabla_armado_t *esperada = reti({ent({0, 0}, {2, 1}, {0, 0}, 0, 9.999), ent({2, 2}, {3, 2}, {0, 0}, 0.3, 9.999)});
    EXPECT_TRUE(tab_iguales(tabla(), esperada));
    char *f = dgt_nombre_fichero(TIPO, FALSO, 0, norma(), serie_);
    EXPECT_EQ(lee(ruta_drive(f)), forma_texto(esperada));
    cad_libera(f);
    tab_libera(esperada);
}

}  // namespace

namespace {

// The reference: the line checks as a scan of every pair of the table as
// the editor holds it (groups of base ratios within the precision, then
// the lines of each group of exactly equal reinforcement); "" when none
// fails.
std::string por_pares_reticulares()
{
    auto cuantia = [](tab_barras_t p) {
        return p.numBarras == 0 ? 0.0 : p.numBarras * dgtcomun_area_diametro(s_datos, TIPO, p.indDiam, USHRT_MAX);
    };
    const tab_ent_reti_t *l = tabla()->lista.reti;
    const uint16_t n = dgtreti_num_grupos();
    for (uint16_t g = 0; g < n; g++)
        for (uint16_t h = (uint16_t)(g + 1); h < n; h++) {
            const dgtreti_grupo_t *a = dgtreti_grupo(g), *b = dgtreti_grupo(h);
            if (prec_son_iguales(cuantia({a->numBarras, a->indDiam}), cuantia({b->numBarras, b->indDiam})))
                return texto_con(613, g + 1, h + 1);
        }
    for (uint16_t g = 0; g < n; g++) {
        const dgtreti_grupo_t *gr = dgtreti_grupo(g);
        for (uint16_t e = gr->inic; e < gr->fin; e++) {
            const int ne = e - gr->inic + 1;
            if (l[e].ref1.numBarras == 0) return texto_con(619, g + 1, ne);
            if (l[e].cantoMin > l[e].cantoMax) return texto_con(616, g + 1, ne);
            for (uint16_t f = (uint16_t)(e + 1); f < gr->fin; f++)
                if (cuantia(l[e].ref1) + cuantia(l[e].ref2) == cuantia(l[f].ref1) + cuantia(l[f].ref2))
                    return texto_con(617, g + 1, ne, f - gr->inic + 1);
        }
    }
    return "";
}

}  // namespace

// The validation names the first equal lines the scan of every pair names:
// equal reinforcement from different bars (2 of a diameter and 1 + 1 of it)
// included.
TEST_F(Reticulares, ParesIgualesComoLaComparacionDeTodosLosPares)
{
    const struct {
        const char *nombre;
        std::vector<tab_ent_reti_t> v;
        bool rechazada;
    } casos[] = {
        {"sin pares",
         {ent({2, 2}, {2, 1}, {0, 0}, 0, 0.3), ent({2, 2}, {3, 1}, {0, 0}, 0, 0.3), ent({2, 2}, {2, 2}, {0, 0}, 0.3, 9.999),
          ent({4, 3}, {2, 1}, {0, 0}, 0, 9.999)},
         false},
        {"barras distintas, mismo refuerzo",
         {ent({2, 2}, {2, 1}, {0, 0}, 0, 0.3), ent({2, 2}, {3, 2}, {0, 0}, 0, 0.3), ent({2, 2}, {1, 1}, {1, 1}, 0.3, 9.999)},
         true},
        {"varios pares en dos grupos",
         {ent({4, 3}, {3, 2}, {0, 0}, 0, 0.2), ent({4, 3}, {3, 2}, {0, 0}, 0.2, 9.999), ent({2, 2}, {2, 1}, {0, 0}, 0, 0.3),
          ent({2, 2}, {5, 1}, {0, 0}, 0, 0.3), ent({2, 2}, {1, 1}, {1, 1}, 0.3, 0.5), ent({2, 2}, {5, 1}, {0, 0}, 0.5, 9.999)},
         true},
        {"cantos invertidos antes del par",
         {ent({2, 2}, {2, 1}, {0, 0}, 0.5, 0.3), ent({2, 2}, {3, 1}, {0, 0}, 0, 0.3), ent({2, 2}, {3, 1}, {0, 0}, 0.3, 9.999)},
         true},
    };
    for (const auto &c : casos) {
        pon(c.v, false);
        cajas_mostradas.clear();
        static BOOL valida;
        static std::string esperado;
        edita({[] {
            esperado = por_pares_reticulares();
            valida = dgtreti_valida();
            dlg_TerminaDlog(0);
        }});
        EXPECT_EQ(!esperado.empty(), c.rechazada) << c.nombre;
        espera_rechazo(valida, esperado, c.nombre);
    }
}
