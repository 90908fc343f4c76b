// Tests of the flat-slab table editor run as a user would: the dialog
// opened on the job's table with the steps of each case scripted (cells
// typed, buttons pressed, boxes answered), then the job's table after OK
// or Cancel and the installed files written.
#include "dgtablo.h"

#include "prueba_editores.h"

#include "datmater.h"
#include "listaitm.h"
#include "popupitm.h"
#include "tabgen.h"

namespace {

#define TIPO TABLA_ARM_LOSAS_INF_NORMALES

datosRes_t *s_datos = nullptr;

qdlog D() { return dlg_GetDlogPtr(); }
qitem I(int16_t id) { return dlg_GetItem(D(), id); }
void boton(int16_t id) { dgtablo_item(D(), I(id), nullptr); }
void grupo(int16_t lin)
{
    li_SetCeldaActual(I(7), lin, 1);
    dgtablo_item(D(), I(7), nullptr);
}
void linea(int16_t lin) { li_SetCeldaActual(I(8), lin, 1); }
tabla_armado_t *tabla() { return *dgtcomun_tabla_tipo(s_datos, TIPO, USHRT_MAX); }
std::string celda(int16_t id, int16_t lin, int16_t col) { return dgtablo_celda(id, lin, col); }

tab_ent_losas_t ent(uint16_t cb, uint8_t db, uint16_t cr, uint8_t dr, double mn, double mx)
{
    tab_ent_losas_t e = {};
    e.base = {cb, db};
    e.ref = {cr, dr};
    e.cantoMin = mn;
    e.cantoMax = mx;
    return e;
}

class Losas : public PruebaEditores {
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
        for (uint16_t i = 0; i < TAB_MAX_TABLAS; i++) {
            char *f = dgt_nombre_fichero(TIPO, FALSO, i, norma(), serie_);
            std::remove(ruta_drive(f).c_str());
            cad_libera(f);
        }
        // A: a base without reinforcement (shown as an empty group), B and C.
        tab_libera(*slot);
        *slot = losas({ent(200, 2, 0, 0, 0, 0.25), ent(200, 3, 200, 2, 0, 9.999), ent(150, 3, 150, 3, 0.40, 9.999)},
                      0, "Losas de prueba");
        ASSERT_TRUE(dgt_guarda_tabla(datos(), *slot, TIPO, FALSO, 0, norma()));
        original_ = tab_copia(*slot);
    }
    void TearDown() override
    {
        if (original_ != nullptr) tab_libera(original_);
        PruebaEditores::TearDown();
    }
    tabla_armado_t *losas(const std::vector<tab_ent_losas_t> &v, uint16_t numero, const char *titulo)
    {
        tabla_armado_t *t = tab_nueva(TABLA_LOSAS, 'I', 0);
        t->numTabla = numero;
        if (t->nombre != nullptr) cad_libera(t->nombre);
        t->nombre = cad_duplica(titulo);
        t->diametros.serie = serie_;
        const uint16_t d[] = {1, 2, 3, 5};
        t->diametros.numDiams = 4;
        t->diametros.indDiam = (uint16_t *)mem_calloc(4, sizeof(uint16_t));
        for (int i = 0; i < 4; i++) t->diametros.indDiam[i] = d[i];
        t->numEntradas = (uint16_t)v.size();
        t->lista.losas = (tab_ent_losas_t *)mem_calloc(v.size(), sizeof(tab_ent_losas_t));
        for (size_t i = 0; i < v.size(); i++) t->lista.losas[i] = v[i];
        tab_ordena(t, &datos()->serie[serie_]);
        return t;
    }
    int16_t edita(const std::vector<std::function<void()>> &pasos)
    {
        return corre(pasos, [&] { return dgtablo_edita(datos(), norma(), TIPO); });
    }
    std::string instalada(uint16_t n)
    {
        char *f = dgt_nombre_fichero(TIPO, FALSO, n, norma(), serie_);
        std::string r = lee(ruta_drive(f));
        cad_libera(f);
        return r;
    }
};

// The table opens sorted and grouped by its base bars, the group whose only
// line has no reinforcement empty; Cancel after edits gives the table back.
TEST_F(Losas, AbreAgrupaYCancela)
{
    static std::vector<std::pair<uint16_t, uint16_t>> rangos;
    static std::vector<std::string> celdas;
    static std::vector<uint16_t> seps;
    rangos.clear();
    celdas.clear();
    seps.clear();
    const int16_t r = edita({[] {
        for (uint16_t g = 0; g < dgtablo_num_grupos(); g++)
            rangos.push_back({dgtablo_grupo(g)->inic, dgtablo_grupo(g)->fin});
        grupo(1);
        for (auto [id, col] : {std::pair<int16_t, int16_t>{7, 0}, {7, 2}, {8, 0}, {8, 2}, {8, 3}, {8, 4}})
            celdas.push_back(celda(id, id == 7 ? 1 : 0, col));
        // spacings: the nearest multiple of 5; 0 or less and above 65535 mm ignored
        for (const char *t : {"12", "13", "3", "2", "-5", "70000", "x"}) {
            dgtablo_cambia_celda(7, 1, 2, t);
            seps.push_back(dgtablo_grupo(1)->cada);
            seps.push_back(tabla()->lista.losas[0].base.cada);
        }
        dlg_TerminaDlog(0);
    }});
    EXPECT_EQ(r, 0);
    EXPECT_EQ(rangos, (std::vector<std::pair<uint16_t, uint16_t>>{{0, 0}, {0, 1}, {1, 2}}));
    EXPECT_EQ(celdas, (std::vector<std::string>{"2", "200", "1", "200", "----", "----"}));
    EXPECT_EQ(seps, (std::vector<uint16_t>{10, 10, 15, 15, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}));
    EXPECT_TRUE(tab_iguales(tabla(), original_));
    EXPECT_EQ(tabla()->lista.losas[0].ref.indDiam, 0);   // stored form again
}

// Depths in mm: the minimum below the maximum and the maximum above the
// minimum, an empty or bad minimum 0, an empty, bad or 0 maximum no limit,
// numbers out of [0, 10000) refused with 1058.
TEST_F(Losas, CantosEnMilimetros)
{
    struct caso {
        int16_t col;
        const char *texto;
        double min, max;
        const char *celda;
    };
    static const caso casos[] = {
        {4, "300", 0, 0.3, "300"},       {3, "250", 0.25, 0.3, "250"}, {3, "300", 0.25, 0.3, "250"},
        {4, "200", 0.25, 0.3, "300"},    {3, "", 0, 0.3, "----"},      {3, "250", 0.25, 0.3, "250"},
        {3, "x", 0, 0.3, "----"},        {3, "12000", 0, 0.3, "----"}, {4, "0", 0, 9.999, "----"},
        {4, "-1", 0, 9.999, "----"},     {4, "450", 0, 0.45, "450"},   {4, "", 0, 9.999, "----"},
    };
    static std::vector<std::string> fallos;
    fallos.clear();
    edita({[] {
        grupo(1);
        for (const caso &c : casos) {
            dgtablo_cambia_celda(8, 0, c.col, c.texto);
            const tab_ent_losas_t &e = tabla()->lista.losas[0];
            if (std::fabs(e.cantoMin - c.min) > 1e-9 || std::fabs(e.cantoMax - c.max) > 1e-9 ||
                celda(8, 0, c.col) != c.celda)
                fallos.push_back(std::to_string(c.col) + " '" + c.texto + "'");
        }
        dlg_TerminaDlog(0);
    }});
    EXPECT_TRUE(fallos.empty()) << fallos[0];
    EXPECT_GE(cajas_con(1058), 1);   // the engine shows a box repeated in a test run once
}

// OK after a change asks 369; yes validates, sorts and writes the installed
// table in the tables module's text form, and the job keeps the table.
TEST_F(Losas, AceptarEscribeLaTablaInstalada)
{
    cajas_botones = {0};
    const int16_t r = edita({[] {
                                 grupo(0);
                                 boton(10);   // the empty group goes
                                 grupo(0);
                                 dgtablo_cambia_celda(8, 0, 2, "100");
                                 GuionPrueba::clic_id(0);
                             },
                             [] {}});
    EXPECT_EQ(r, 1);
    EXPECT_EQ(cajas_con(369), 1);
    tabla_armado_t *esperada =
        losas({ent(200, 3, 100, 2, 0, 9.999), ent(150, 3, 150, 3, 0.40, 9.999)}, 0, "Losas de prueba");
    EXPECT_TRUE(tab_iguales(tabla(), esperada));
    EXPECT_EQ(instalada(0), forma_texto(esperada));
    tab_libera(esperada);
}

// An unchanged installed table is accepted without validation and keeps its
// line without reinforcement (as a placeholder: no depth limits); nothing
// is written.
TEST_F(Losas, SinCambiosSeAceptaTalCual)
{
    const std::string antes = instalada(0);
    EXPECT_EQ(edita({[] { GuionPrueba::clic_id(0); }}), 1);
    EXPECT_TRUE(cajas_mostradas.empty());
    tabla_armado_t *esperada = losas({ent(200, 2, 0, 0, 0, 9.999), ent(200, 3, 200, 2, 0, 9.999),
                                      ent(150, 3, 150, 3, 0.40, 9.999)},
                                     0, "Losas de prueba");
    EXPECT_TRUE(tab_iguales(tabla(), esperada));
    tab_libera(esperada);
    EXPECT_EQ(instalada(0), antes);
}

// Every check of the validation, its text shown once, the first failure.
TEST_F(Losas, Validacion)
{
    using pasos_t = std::function<void()>;
    auto sin_a = [] {
        grupo(0);
        boton(10);
    };
    const struct {
        const char *nombre;
        pasos_t pasos;
        uint16_t texto;   // 0: valid
    } casos[] = {
        {"grupo vacio", [] {}, 614},
        {"separacion sin diametro", [=] { sin_a(); boton(9); dgtablo_cambia_celda(7, 2, 2, "100"); }, 612},
        {"grupo copiado", [=] { sin_a(); grupo(0); boton(11); }, 618},
        {"canto minimo mayor", [=] { sin_a(); tabla()->lista.losas[0].cantoMin = 0.5; tabla()->lista.losas[0].cantoMax = 0.3; }, 616},
        {"linea copiada", [=] { sin_a(); grupo(1); linea(0); boton(14); }, 617},
        {"cantos que comparten un extremo",
         [=] { sin_a(); grupo(1); linea(0); boton(14); dgtablo_cambia_celda(8, 0, 4, "500"); dgtablo_cambia_celda(8, 1, 3, "500"); }, 617},
        {"cantos apartados",
         [=] { sin_a(); grupo(1); linea(0); boton(14); dgtablo_cambia_celda(8, 0, 4, "500"); dgtablo_cambia_celda(8, 1, 3, "600"); }, 0},
    };
    for (const auto &c : casos) {
        cajas_mostradas.clear();
        static BOOL valida;
        static pasos_t pasos;
        pasos = c.pasos;
        valida = FALSO;
        edita({[] {
            pasos();
            valida = dgtablo_valida();
            dlg_TerminaDlog(0);
        }});
        EXPECT_EQ(valida != FALSO, c.texto == 0) << c.nombre;
        if (c.texto != 0) {
            EXPECT_EQ(cajas_con(c.texto), 1) << c.nombre;
        }
        EXPECT_EQ(cajas_mostradas.size(), c.texto != 0 ? 1u : 0u) << c.nombre;
        EXPECT_TRUE(tab_iguales(tabla(), original_)) << c.nombre;
    }
}

// The selection group: opened on table 0 the pop-up shows; the new radio
// turns the table into a new one (a changed table asks 369 first: no keeps
// the file), the title is typed and the save button stores it under the
// first free number; Cancel then gives the job its table back and the new
// file stays.
TEST_F(Losas, GuardarComoNuevaYCancelar)
{
    const std::string antes = instalada(0);
    cajas_botones = {1};
    static std::vector<bool> vistos;
    vistos.clear();
    auto visibles = [] {
        for (int16_t id : {4, 5, 6}) vistos.push_back(dlg_ItemVisible(I(id)) != FALSO);
        vistos.push_back(dlg_ItemMarcado(I(2)) != FALSO);
    };
    const int16_t r = edita({[=] {
                                 visibles();
                                 grupo(0);
                                 boton(10);
                                 dlg_MarcaRadioId(D(), 3);
                                 boton(3);
                             },
                             [] {},
                             [=] {
                                 visibles();
                                 dlg_SetTextoItem(D(), I(5), "Losas nuevas");
                                 boton(5);
                                 boton(6);
                                 visibles();
                                 dlg_TerminaDlog(0);
                             }});
    EXPECT_EQ(r, 0);
    EXPECT_EQ(cajas_con(369), 1);
    EXPECT_EQ(vistos, (std::vector<bool>{true, false, false, true, false, true, true, false, true, false, false, true}));
    EXPECT_TRUE(tab_iguales(tabla(), original_));
    EXPECT_EQ(instalada(0), antes);
    char *titulo = dgt_titulo_tabla(TIPO, FALSO, 1, norma(), serie_);
    ASSERT_NE(titulo, nullptr);
    EXPECT_STREQ(titulo, "Losas nuevas");
    cad_libera(titulo);
    tabla_armado_t *escrita =
        losas({ent(200, 3, 200, 2, 0, 9.999), ent(150, 3, 150, 3, 0.40, 9.999)}, 1, "Losas nuevas");
    EXPECT_EQ(instalada(1), forma_texto(escrita));
    tab_libera(escrita);
}

// The pop-up replaces the job's table by another installed one; OK on it
// unchanged keeps it.
TEST_F(Losas, CargaOtraTablaInstalada)
{
    tabla_armado_t *otra = losas({ent(100, 5, 100, 5, 0, 9.999)}, 1, "Otra");
    ASSERT_TRUE(dgt_guarda_tabla(datos(), otra, TIPO, FALSO, 1, norma()));
    static uint16_t grupos;
    grupos = 0;
    const int16_t r = edita({[] {
        pop_SetSeleccion(D(), 4, 1);
        boton(4);
        grupos = dgtablo_num_grupos();
        GuionPrueba::clic_id(0);
    }});
    EXPECT_EQ(r, 1);
    EXPECT_EQ(grupos, 1);
    EXPECT_EQ(tabla()->numTabla, 1);
    EXPECT_TRUE(tab_iguales(tabla(), otra));
    tab_libera(otra);
}

// Taking a used diameter out of the table in the chooser deletes every
// line that uses it (here all of them); Cancel gives the table back.
TEST_F(Losas, QuitarUnDiametroBorraSusLineas)
{
    cajas_botones = {0};
    static uint16_t numDiams, lineas, grupos;
    const int16_t r = edita({[] { boton(16); },
                             [] {
                                 qdlog d = D();
                                 for (qitem it = d->primerItem; it != nullptr; it = it->siguiente)
                                     if (it->id == 3 + 3) dlg_MarcaItem(it, FALSO);   // diameter 3
                                 GuionPrueba::clic_id(0);
                             },
                             [] {},
                             [] {
                                 numDiams = tabla()->diametros.numDiams;
                                 lineas = tabla()->numEntradas;
                                 grupos = dgtablo_num_grupos();
                                 dlg_TerminaDlog(0);
                             }});
    EXPECT_EQ(r, 0);
    EXPECT_EQ(cajas_con(367), 1);
    EXPECT_EQ(numDiams, 3);
    EXPECT_EQ(lineas, 0);
    EXPECT_EQ(grupos, 0);
    EXPECT_TRUE(tab_iguales(tabla(), original_));
}

// A table without lines cannot be confirmed (370); a job table with no
// installed number opens modified, with the title edit in place of the
// pop-up and its title cut to 50 characters.
TEST_F(Losas, SinLineasYTablaDeLaObra)
{
    static std::vector<bool> vistos;
    static std::string titulo;
    vistos.clear();
    tabla()->numTabla = USHRT_MAX;
    if (tabla()->nombre != nullptr) cad_libera(tabla()->nombre);
    tabla()->nombre = cad_duplica(std::string(60, 't').c_str());
    const int16_t r = edita({[] {
                                 vistos.push_back(dgtablo_modificada() != FALSO);
                                 for (int16_t id : {4, 5, 6}) vistos.push_back(dlg_ItemVisible(I(id)) != FALSO);
                                 titulo = dlg_GetTextoItem(I(5));
                                 for (int k = 0; k < 3; k++) {
                                     grupo(0);
                                     boton(10);
                                 }
                                 GuionPrueba::clic_id(0);
                             },
                             [] { dlg_TerminaDlog(0); }});
    EXPECT_EQ(r, 0);
    EXPECT_EQ(vistos, (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(titulo, std::string(50, 't'));
    EXPECT_EQ(cajas_con(370), 1);
    EXPECT_EQ(tabla()->numEntradas, 3);
}

}  // namespace

namespace {

// The selection group's radios: back to the installed table without
// changes selects the table shown before, without a question; with a
// title typed, question 713 answered Cancel keeps the new table; a changed
// table that fails validation is not turned into a new one (the prepare
// step's refusal).
TEST_F(Losas, RadiosDeLaSeleccion)
{
    static std::vector<int> v;
    v.clear();
    cajas_botones = {2, 0};
    auto estado = [] {
        v.push_back(dlg_ItemMarcado(I(2)) != FALSO);
        v.push_back(dlg_ItemVisible(I(5)) != FALSO);
        v.push_back(tabla()->numTabla == USHRT_MAX ? -1 : tabla()->numTabla);
    };
    edita({[=] {
               dlg_MarcaRadioId(D(), 3);
               boton(3);   // unchanged: no question
               estado();
               dlg_MarcaRadioId(D(), 2);
               boton(2);
               estado();
               dlg_MarcaRadioId(D(), 3);
               boton(3);
               dlg_SetTextoItem(D(), I(5), "Otro titulo");
               boton(5);
               dlg_MarcaRadioId(D(), 2);
               boton(2);   // 713: Cancel
           },
           [] {},
           [=] {
               estado();
               dlg_TerminaDlog(0);
           }});
    EXPECT_EQ(cajas_con(713), 1);
    EXPECT_EQ(v, (std::vector<int>{0, 1, -1, 1, 0, 0, 0, 1, -1}));
    EXPECT_TRUE(tab_iguales(tabla(), original_));
    // a changed table that fails validation (its empty group) stays installed
    cajas_mostradas.clear();
    cajas_botones = {0, 0};
    v.clear();
    edita({[=] {
               dgtablo_cambia_celda(7, 1, 2, "100");
               dlg_MarcaRadioId(D(), 3);
               boton(3);   // 369 yes, then 614
           },
           [] {},
           [] {},
           [] {},
           [=] {
               estado();
               dlg_TerminaDlog(0);
           }});
    EXPECT_EQ(cajas_con(369), 1);
    EXPECT_EQ(cajas_con(614), 1);
    EXPECT_EQ(v, (std::vector<int>{1, 0, 0}));
}

}  // namespace

namespace {

// The reference: the depth and equal-pair checks as a scan of every pair of
// the table as the editor holds it (groups, then the lines of each group);
// "" when none fails.
std::string por_pares_losas()
{
    auto cuantia = [](tab_cada_t p) { return dgtcomun_area_diametro(s_datos, TIPO, p.indDiam, USHRT_MAX) / p.cada; };
    const tab_ent_losas_t *l = tabla()->lista.losas;
    const uint16_t n = dgtablo_num_grupos();
    for (uint16_t g = 0; g < n; g++)
        for (uint16_t h = (uint16_t)(g + 1); h < n; h++) {
            const dgtablo_grupo_t *a = dgtablo_grupo(g), *b = dgtablo_grupo(h);
            if (cuantia({a->cada, a->indDiam}) == cuantia({b->cada, b->indDiam}))
                return texto_con(618, g + 1, h + 1);
        }
    for (uint16_t g = 0; g < n; g++) {
        const dgtablo_grupo_t *gr = dgtablo_grupo(g);
        for (uint16_t e = gr->inic; e < gr->fin; e++) {
            if (l[e].cantoMin > l[e].cantoMax) return texto_con(616, g + 1, e - gr->inic + 1);
            for (uint16_t f = (uint16_t)(e + 1); f < gr->fin; f++)
                if (cuantia(l[e].ref) == cuantia(l[f].ref) && l[e].cantoMin <= l[f].cantoMax &&
                    l[e].cantoMax >= l[f].cantoMin)
                    return texto_con(617, g + 1, e - gr->inic + 1, f - gr->inic + 1);
        }
    }
    return "";
}

}  // namespace

// The validation names the first equal lines the scan of every pair names.
TEST_F(Losas, ParesIgualesComoLaComparacionDeTodosLosPares)
{
    const struct {
        const char *nombre;
        std::vector<tab_ent_losas_t> v;
        bool rechazada;
    } casos[] = {
        {"misma cuantia, cantos apartados",
         {ent(200, 3, 200, 2, 0, 0.2), ent(200, 3, 200, 2, 0.3, 0.5), ent(200, 3, 200, 2, 0.6, 9.999),
          ent(150, 3, 150, 3, 0, 0.2), ent(150, 3, 150, 3, 0.25, 9.999)},
         false},
        {"varios pares en un grupo",
         {ent(200, 3, 200, 2, 0, 0.2), ent(200, 3, 200, 2, 0.3, 0.5), ent(200, 3, 200, 2, 0.5, 0.6),
          ent(200, 3, 200, 2, 0.1, 0.25), ent(200, 3, 150, 2, 0.1, 0.25), ent(150, 3, 150, 3, 0, 0.2),
          ent(150, 3, 150, 3, 0.1, 9.999)},
         true},
        {"un extremo compartido en el segundo grupo",
         {ent(200, 3, 200, 2, 0, 0.2), ent(200, 3, 200, 2, 0.3, 0.4), ent(150, 3, 150, 3, 0, 0.2),
          ent(150, 3, 150, 3, 0.2, 9.999)},
         true},
        {"cantos invertidos dentro de otra linea", {ent(200, 3, 200, 2, 0.1, 0.4), ent(200, 3, 200, 2, 0.35, 0.3)}, true},
        {"cantos invertidos sin pareja", {ent(200, 3, 200, 2, 0.1, 0.2), ent(200, 3, 200, 2, 0.35, 0.3)}, true},
    };
    for (const auto &c : casos) {
        tabla_armado_t **slot = dgtcomun_tabla_tipo(datos(), TIPO, USHRT_MAX);
        tab_libera(*slot);
        *slot = losas(c.v, 0, "Pares");
        cajas_mostradas.clear();
        static BOOL valida;
        static std::string esperado;
        edita({[] {
            esperado = por_pares_losas();
            valida = dgtablo_valida();
            dlg_TerminaDlog(0);
        }});
        EXPECT_EQ(!esperado.empty(), c.rechazada) << c.nombre;
        espera_rechazo(valida, esperado, c.nombre);
    }
}
