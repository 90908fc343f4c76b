// Tests of the wall and stair table editor through scripted dialogs:
// thicknesses that clear their limit, the checks of face 2 against face 1
// and of equal lines over the whole table, new groups, Cancel and OK.
#include "dgtpanta.h"

#include "prueba_editores.h"

#include "datmater.h"
#include "listaitm.h"
#include "tablas.h"
#include "tabgen.h"

namespace {

// Address of the slot rather than of a table, so tabla() follows the slot when its table is
// replaced. SetUp must set it before a helper is used.
tabla_armado_t **s_slot = nullptr;
qdlog D() { return dlg_GetDlogPtr(); }
qitem I(int16_t id) { return dlg_GetItem(D(), id); }
// Calls the editor's handler directly with the item, without going through a click.
void boton(int16_t id) { dgtpanta_item(D(), I(id), nullptr); }
// Moves the selection in the group list and then runs its handler, so that the editor takes the
// group as current. Line numbers given to celda for item 8 count within that group.
void grupo(int16_t lin)
{
    li_SetCeldaActual(I(7), lin, 1);
    dgtpanta_item(D(), I(7), nullptr);
}
tabla_armado_t *tabla() { return *s_slot; }
void celda(int16_t id, int16_t lin, int16_t col, const char *t) { dgtpanta_cambia_celda(id, lin, col, t); }

// The first spacing and diameter are the base face and the second pair is face 2; the limits are
// in metres.
tab_ent_losas_t ent(uint16_t c1, uint8_t d1, uint16_t c2, uint8_t d2, double mn, double mx)
{
    tab_ent_losas_t e = {};
    e.base = {c1, d1};
    e.ref = {c2, d2};
    e.cantoMin = mn;
    e.cantoMax = mx;
    return e;
}

// Each test starts from two groups, one line each, in the installed wall table. original_ follows
// the same rule as the other fixtures: it is the state that leaving without OK must restore.
class Pantallas : public PruebaEditores {
protected:
    tabla_armado_t *original_ = nullptr;
    uint16_t serie_ = 0;
    void SetUp() override
    {
        PruebaEditores::SetUp();
        s_slot = &datos()->tablaPantV;
        ASSERT_NE(*s_slot, nullptr);
        // Has to be read before the first pon, because pant copies it into the new table and pon
        // frees the table it came from.
        serie_ = (*s_slot)->diametros.serie;
        pon({ent(200, 3, 200, 3, 0.20, 0.30), ent(150, 3, 150, 5, 0, 9.999)}, true);
    }
    void TearDown() override
    {
        if (original_ != nullptr) tab_libera(original_);
        PruebaEditores::TearDown();
    }
    // Builds a sorted table that belongs to the caller and leaves the slot alone, so a test can
    // also use it for an expected result.
    tabla_armado_t *pant(const std::vector<tab_ent_losas_t> &v)
    {
        tabla_armado_t *t = tab_nueva(TABLA_PANTALLA, 'V', 0);
        t->numTabla = 0;
        if (t->nombre != nullptr) cad_libera(t->nombre);
        t->nombre = cad_duplica("Pantallas de prueba");
        t->diametros.serie = serie_;
        const uint16_t d[] = {1, 2, 3, 5};
        t->diametros.numDiams = 4;
        t->diametros.indDiam = (uint16_t *)mem_calloc(4, sizeof(uint16_t));
        for (int i = 0; i < 4; i++) t->diametros.indDiam[i] = d[i];
        t->numEntradas = (uint16_t)v.size();
        t->lista.losas = (tab_ent_losas_t *)mem_calloc(v.size(), sizeof(tab_ent_losas_t));
        for (size_t i = 0; i < v.size(); i++) t->lista.losas[i] = v[i];
        // The lines may end in another order than in v. For the starting table the group with
        // spacing 200 comes first, and the tests rely on it being losas[0].
        tab_ordena(t, &DatMater.serie[serie_]);
        return t;
    }
    // With instalar false only the table in memory changes and nothing is saved, which lets a test
    // hold lines that the validation rejects.
    void pon(const std::vector<tab_ent_losas_t> &v, bool instalar)
    {
        tab_libera(*s_slot);
        *s_slot = pant(v);
        if (instalar) {
            ASSERT_TRUE(dgt_guarda_tabla(datos(), *s_slot, TABLA_ARM_PANTALLAS_V, FALSO, 0, norma()));
        }
        if (original_ != nullptr) tab_libera(original_);
        original_ = tab_copia(*s_slot);
    }
    int16_t edita(const std::vector<std::function<void()>> &pasos, int16_t tipo = TABPANT_PANTALLAS)
    {
        return corre(pasos, [&] { return dgtpanta_edita(s_slot, norma(), tipo); });
    }
};

// Thicknesses in mm: one that cannot be used clears its limit.
TEST_F(Pantallas, EspesoresQueBorranElLimite)
{
    static std::vector<double> v;
    static std::vector<std::string> c;
    v.clear();
    c.clear();
    edita({[] {
        // group 1's line: 0.20 to 0.30
        for (auto [col, t] : {std::pair<int16_t, const char *>{3, "250"}, {4, "200"}, {3, "250"}, {4, "0"},
                              {4, "12000"}, {4, "400"}, {4, ""}, {3, "x"}}) {
            // Starting from 0.20 and 0.30, "250" sets the minimum to 0.25. A maximum of "200"
            // falls below it and so becomes 9.999, as do "0", "12000" and the empty text, while
            // "400" gives 0.4. The final "x" takes the minimum back to 0.
            celda(8, 0, col, t);
            v.push_back(tabla()->lista.losas[0].cantoMin);
            v.push_back(tabla()->lista.losas[0].cantoMax);
        }
        c.push_back(dgtpanta_celda(8, 0, 3));
        c.push_back(dgtpanta_celda(8, 0, 4));
        dlg_TerminaDlog(0);
    }});
    EXPECT_EQ(v, (std::vector<double>{0.25, 0.3, 0.25, 9.999, 0.25, 9.999, 0.25, 9.999, 0.25, 9.999, 0.25, 0.4,
                                      0.25, 9.999, 0, 9.999}));
    EXPECT_EQ(c, (std::vector<std::string>{"----", "----"}));
    // Clearing a limit is silent: none of the unusable texts shows a box.
    EXPECT_TRUE(cajas_mostradas.empty());
    EXPECT_TRUE(tab_iguales(tabla(), original_));
}

TEST_F(Pantallas, Validacion)
{
    using pasos_t = std::function<void()>;
    // Under a spacing of 200, a face 2 of 150 fails with 1318 and 100 passes; 300 under 150 fails
    // with 912, as does a smaller diameter. Equal limits are valid here, unlike in the drop-panel
    // table. A copied group at 0.30 to 0.40 still collides with the original at 0.20 to 0.30
    // because both contain 0.30; with the original cut to 0.29 it passes. The maximum is typed
    // before the minimum so that the limits stay in order at each step.
    const struct {
        const char *nombre;
        pasos_t pasos;
        uint16_t texto;
    } casos[] = {
        {"grupo nuevo sin separacion", [] { boton(9); }, 907},
        {"linea nueva sin cara 2", [] { grupo(0); boton(12); }, 909},
        {"150 bajo 200", [] { celda(8, 0, 2, "150"); }, 1318},
        {"100 bajo 200", [] { celda(8, 0, 2, "100"); }, 0},
        {"300 bajo 150", [] { grupo(1); celda(8, 0, 2, "300"); }, 912},
        {"cara 2 menor", [] { tabla()->lista.losas[0].ref.indDiam = 2; }, 912},
        {"espesor minimo mayor", [] { tabla()->lista.losas[0].cantoMin = 0.5; }, 910},
        {"espesores iguales", [] { tabla()->lista.losas[0].cantoMin = 0.3; }, 0},
        {"grupo copiado", [] { grupo(0); boton(11); }, 911},
        {"grupo copiado con espesores que se tocan", [] { grupo(0); boton(11); grupo(2); celda(8, 0, 4, "400"); celda(8, 0, 3, "300"); }, 911},
        {"grupo copiado con espesores apartados",
         [] { grupo(0); celda(8, 0, 4, "290"); boton(11); grupo(2); celda(8, 0, 4, "400"); celda(8, 0, 3, "300"); }, 0},
    };
    for (const auto &c : casos) {
        cajas_mostradas.clear();
        static BOOL valida;
        static pasos_t pasos;
        // Assigned on each turn because the static is shared by all the cases.
        pasos = c.pasos;
        edita({[] {
            pasos();
            valida = dgtpanta_valida();
            dlg_TerminaDlog(0);
        }});
        EXPECT_EQ(valida != FALSO, c.texto == 0) << c.nombre;
        if (c.texto != 0) {
            EXPECT_EQ(cajas_con(c.texto), 1) << c.nombre;
        }
        EXPECT_TRUE(tab_iguales(tabla(), original_)) << c.nombre;
    }
}

// A new group takes the table's first diameter and no spacing; a stored
// group whose only line has no face 2 opens empty and fails with 909.
TEST_F(Pantallas, GrupoNuevoYGrupoVacio)
{
    static std::vector<int> v;
    v.clear();
    // Not saved, only placed in the slot: the second line has a face 2 spacing of 0.
    pon({ent(200, 3, 200, 3, 0.20, 0.30), ent(150, 3, 0, 3, 0, 9.999)}, false);
    edita({[] {
        // A group covers the lines from inic up to but not including fin, so equal values mean
        // that it has none.
        v.push_back(dgtpanta_grupo(1)->inic == dgtpanta_grupo(1)->fin);
        boton(9);
        v.push_back(dgtpanta_grupo(2)->cada);
        v.push_back(dgtpanta_grupo(2)->indDiam);
        boton(10);   // the new group goes again
        // With the new group removed, the only thing left to fail is the empty stored group, hence
        // a single 909 and no complaint about a missing spacing.
        v.push_back(dgtpanta_valida());
        dlg_TerminaDlog(0);
    }});
    EXPECT_EQ(v, (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(cajas_con(909), 1);
}

// OK after a change writes the installed wall table; stairs are titled by
// text 1717 and Cancel gives the table back.
TEST_F(Pantallas, AceptarYEscaleras)
{
    cajas_botones = {0};
    EXPECT_EQ(edita({[] {
                         celda(8, 0, 2, "100");
                         GuionPrueba::clic_id(0);
                     },
                     [] {}}),
              1);
    // Differs from the starting table only in the face 2 spacing of the first line, 100 instead of
    // 200. It is compared with both the slot and the written file.
    tabla_armado_t *esperada = pant({ent(200, 3, 100, 3, 0.20, 0.30), ent(150, 3, 150, 5, 0, 9.999)});
    EXPECT_TRUE(tab_iguales(tabla(), esperada));
    char *f = dgt_nombre_fichero(TABLA_ARM_PANTALLAS_V, FALSO, 0, norma(), serie_);
    EXPECT_EQ(lee(ruta_drive(f)), forma_texto(esperada));
    cad_libera(f);
    tab_libera(esperada);
    static std::string titulo;
    titulo.clear();
    tabla()->numTabla = USHRT_MAX;   // no stair table is installed under this number
    // The copy is renewed because the table number has just changed, and the comparison at the end
    // would otherwise see that change.
    if (original_ != nullptr) tab_libera(original_);
    original_ = tab_copia(tabla());
    EXPECT_EQ(edita({[] {
                         // Copied into a string while the dialog is open; the cell edited next
                         // gives Cancel something to undo.
                         titulo = D()->titulo != nullptr ? D()->titulo : "";
                         celda(8, 0, 2, "150");
                         dlg_TerminaDlog(0);
                     }},
                    TABPANT_ESCALERAS),
              0);
    EXPECT_EQ(titulo, msg_texto(TAB_CATALOGO, 1717));
    EXPECT_TRUE(tab_iguales(tabla(), original_));
}

}  // namespace

namespace {

// The reference: the thickness and equal-pair checks as a scan of every
// pair of the table as the editor holds it (each line's own checks first,
// then the pairs over the whole table); "" when none fails.
std::string por_pares_pantallas(const datosRes_t *datos)
{
    // Steel per unit of width, area over spacing. Values are compared exactly, without a
    // tolerance, and the spacing must not be 0.
    auto cuantia = [&](tab_cada_t p) {
        return dgtcomun_area_diametro(datos, TABLA_ARM_PANTALLAS_V, p.indDiam, USHRT_MAX) / p.cada;
    };
    const tabla_armado_t *t = tabla();
    const tab_ent_losas_t *l = t->lista.losas;
    const uint16_t n = dgtpanta_num_grupos();
    // Turns a position in the table into group and line numbers counted from 1, as the messages
    // need them. Both stay at the caller's 0 if no group holds the position.
    auto grupo_de = [&](uint16_t i, int *g, int *li) {
        for (uint16_t k = 0; k < n; k++)
            if (i >= dgtpanta_grupo(k)->inic && i < dgtpanta_grupo(k)->fin) {
                *g = k + 1;
                *li = i - dgtpanta_grupo(k)->inic + 1;
            }
    };
    // A complete pass before any pair is looked at, so a crossed line anywhere goes ahead of an
    // equal pair.
    for (uint16_t i = 0; i < t->numEntradas; i++)
        if (l[i].cantoMin > l[i].cantoMax) {
            int g = 0, li = 0;
            grupo_de(i, &g, &li);
            // Text 910 takes the line first and then the group, while 911 below takes the group
            // first.
            return texto_con(910, li, g);
        }
    // Lines are equal when both faces match and the thickness ranges share at least one point,
    // ends included: 0.3 to 0.5 and 0.5 to 0.6 collide, 0 to 0.2 and 0.25 to 0.4 do not.
    for (uint16_t i = 0; i < t->numEntradas; i++)
        for (uint16_t j = (uint16_t)(i + 1); j < t->numEntradas; j++)
            if (cuantia(l[i].base) == cuantia(l[j].base) && cuantia(l[i].ref) == cuantia(l[j].ref) &&
                l[i].cantoMin <= l[j].cantoMax && l[i].cantoMax >= l[j].cantoMin) {
                int gi = 0, li = 0, gj = 0, lj = 0;
                grupo_de(i, &gi, &li);
                grupo_de(j, &gj, &lj);
                return texto_con(911, gi, li, gj, lj);
            }
    return "";
}

}  // namespace

// The validation names the first equal lines of the whole table the scan of
// every pair names.
TEST_F(Pantallas, ParesIgualesComoLaComparacionDeTodosLosPares)
{
    // In "sin pares" the third line overlaps the others but has another diameter on face 2. In the
    // last case the crossed line, 0.35 to 0.3, would also count as overlapping 0.1 to 0.4, so it
    // shows that 910 is reported before 911.
    const struct {
        const char *nombre;
        std::vector<tab_ent_losas_t> v;
        bool rechazada;
    } casos[] = {
        {"sin pares",
         {ent(200, 3, 200, 3, 0, 0.2), ent(200, 3, 200, 3, 0.25, 0.4), ent(200, 3, 200, 5, 0.1, 0.3),
          ent(150, 3, 150, 5, 0, 9.999)},
         false},
        {"varios pares en dos grupos",
         {ent(200, 3, 200, 3, 0, 0.2), ent(200, 3, 200, 3, 0.3, 0.5), ent(200, 3, 200, 3, 0.5, 0.6),
          ent(150, 3, 150, 5, 0, 0.3), ent(150, 3, 150, 5, 0.2, 0.4)},
         true},
        {"un extremo compartido en el ultimo grupo",
         {ent(200, 3, 200, 3, 0, 0.2), ent(150, 3, 150, 5, 0, 0.3), ent(150, 3, 150, 5, 0.3, 9.999)},
         true},
        {"espesores invertidos dentro de otra linea",
         {ent(200, 3, 200, 3, 0.1, 0.4), ent(200, 3, 200, 3, 0.35, 0.3)},
         true},
    };
    for (const auto &c : casos) {
        pon(c.v, false);
        cajas_mostradas.clear();
        static BOOL valida;
        static std::string esperado;
        static const datosRes_t *d;
        // Kept in a static because the step cannot call the fixture's datos().
        d = datos();
        edita({[] {
            // Worked out inside the dialog, since the numbers in the message come from the groups
            // the editor holds.
            esperado = por_pares_pantallas(d);
            valida = dgtpanta_valida();
            dlg_TerminaDlog(0);
        }});
        EXPECT_EQ(!esperado.empty(), c.rechazada) << c.nombre;
        espera_rechazo(valida, esperado, c.nombre);
    }
}
