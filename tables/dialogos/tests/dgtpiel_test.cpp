// Tests of the skin-bar and punching table editor through scripted dialogs:
// the last diameter kept, diameters inserted in order, the save question on
// OK, a table without installed number accepted without a file, another
// installed table loaded (the dialog built again) and Cancel after it, and
// the title and boxes of each kind.
#include "dgtpiel.h"

#include "prueba_editores.h"

#include <cstdio>

#include "datmater.h"
#include "tabgen.h"
#include "velkdir.h"
#include "popupitm.h"
#include "plat_pantalla.h"

namespace {

qdlog D() { return dlg_GetDlogPtr(); }
qitem I(int16_t id) { return dlg_GetItem(D(), id); }
// The user turns the box of diameter i.
void caja(uint16_t i)
{
    qitem it = I((int16_t)(DGTPIEL_PRIMERA_CAJA + i));
    dlg_MarcaItem(it, !dlg_ItemMarcado(it));
    dgtpiel_item(D(), it, nullptr);
}
void boton(int16_t id) { dgtpiel_item(D(), I(id), nullptr); }

std::vector<uint16_t> marcadas(uint16_t n)
{
    std::vector<uint16_t> v;
    for (uint16_t i = 0; i < n; i++)
        if (dlg_ItemMarcado(I((int16_t)(DGTPIEL_PRIMERA_CAJA + i)))) v.push_back(i);
    return v;
}

class Piel : public PruebaEditores {
protected:
    int16_t tipo_ = TABLA_ARM_PUNZONAMIENTO_NORMALES;
    uint16_t serieViga_ = USHRT_MAX;
    uint16_t serie_ = 0;
    tabla_armado_t *original_ = nullptr;
    static inline tabla_armado_t **s_slot = nullptr;

    void SetUp() override { PruebaEditores::SetUp(); }
    void TearDown() override
    {
        if (original_ != nullptr) tab_libera(original_);
        PruebaEditores::TearDown();
    }
    // The job's table of the kind becomes one of the diameters d, installed
    // as table numero unless it has none.
    void prepara(int16_t tipo, uint16_t serieViga, const std::vector<uint16_t> &d, uint16_t numero)
    {
        tipo_ = tipo;
        serieViga_ = serieViga;
        s_slot = dgtcomun_tabla_tipo(datos(), tipo_, serieViga_);
        ASSERT_NE(s_slot, nullptr);
        ASSERT_NE(*s_slot, nullptr);
        serie_ = (*s_slot)->diametros.serie;
        for (uint16_t i = 0; i < TAB_MAX_TABLAS; i++) {
            char *f = dgt_nombre_fichero(tipo_, FALSO, i, norma(), serie_);
            std::remove(ruta_drive(f).c_str());
            cad_libera(f);
        }
        tabla_armado_t *t = diam(d, numero, "Diametros de prueba");
        tab_libera(*s_slot);
        *s_slot = t;
        if (numero != TAB_SIN_NUMERO) {
            ASSERT_TRUE(dgt_guarda_tabla(datos(), t, tipo_, FALSO, numero, norma()));
        }
        if (original_ != nullptr) tab_libera(original_);
        original_ = tab_copia(t);
    }
    tabla_armado_t *diam(const std::vector<uint16_t> &d, uint16_t numero, const char *titulo)
    {
        tabla_armado_t *t = tab_copia(*s_slot);
        t->numTabla = numero;
        if (t->nombre != nullptr) cad_libera(t->nombre);
        t->nombre = cad_duplica(titulo);
        if (t->diametros.indDiam != nullptr) mem_free(t->diametros.indDiam);
        t->diametros.numDiams = (uint16_t)d.size();
        t->diametros.indDiam = (uint16_t *)mem_calloc(d.size(), sizeof(uint16_t));
        for (size_t i = 0; i < d.size(); i++) t->diametros.indDiam[i] = d[i];
        return t;
    }
    tabla_armado_t *tabla() const { return *s_slot; }
    uint16_t n_serie() const { return datos_const()->serie[serie_].numDiams; }
    const datosRes_t *datos_const() const { return &obra_.datosRes; }
    int16_t edita(const std::vector<std::function<void()>> &pasos)
    {
        return corre(pasos, [&] { return dgtpiel_edita(datos(), norma(), tipo_, serieViga_); });
    }
public:
    bool instalada_existe(uint16_t n)
    {
        char *f = dgt_nombre_fichero(tipo_, FALSO, n, norma(), serie_);
        const bool e = vdir_existe_fichero(f);
        cad_libera(f);
        return e;
    }
    std::string instalada(uint16_t n)
    {
        char *f = dgt_nombre_fichero(tipo_, FALSO, n, norma(), serie_);
        std::string r = lee(ruta_drive(f));
        cad_libera(f);
        return r;
    }
};

// The only diameter of a table cannot be unmarked: the message once, the
// box marked again, the table unchanged; Cancel keeps the job's table.
TEST_F(Piel, ElUltimoDiametroNoSeQuita)
{
    prepara(TABLA_ARM_PUNZONAMIENTO_NORMALES, USHRT_MAX, {3}, 0);
    static std::vector<uint16_t> despues;
    static std::vector<uint16_t> tabla_despues;
    static BOOL modificada;
    despues.clear();
    tabla_despues.clear();
    const uint16_t n = n_serie();
    ASSERT_GT(n, 3);
    static uint16_t s_n;
    s_n = n;
    static tabla_armado_t **slot;
    slot = s_slot;
    EXPECT_EQ(edita({[] {
                  caja(3);
                  despues = marcadas(s_n);
                  const tab_diametros_t &d = (*slot)->diametros;
                  tabla_despues.assign(d.indDiam, d.indDiam + d.numDiams);
                  modificada = dgtpiel_modificada();
                  dlg_TerminaDlog(0);
              }}),
              0);
    EXPECT_EQ(cajas_con(1109), 1);
    EXPECT_EQ(despues, (std::vector<uint16_t>{3}));
    EXPECT_EQ(tabla_despues, (std::vector<uint16_t>{3}));
    EXPECT_TRUE(modificada);
    EXPECT_TRUE(tab_iguales(tabla(), original_));
}

// Marking 5 then 2 in a table of 3 gives 2, 3, 5; OK on a table without an
// installed number closes without a question and writes no file.
TEST_F(Piel, DiametrosEnOrdenYAceptarSinNumero)
{
    prepara(TABLA_ARM_PUNZONAMIENTO_NORMALES, USHRT_MAX, {3}, TAB_SIN_NUMERO);
    ASSERT_GT(n_serie(), 5);
    EXPECT_EQ(edita({[] {
                         caja(5);
                         caja(2);
                         GuionPrueba::clic_id(0);
                     },
                     [] {}}),
              1);
    EXPECT_TRUE(cajas_mostradas.empty());
    tabla_armado_t *esperada = diam({2, 3, 5}, TAB_SIN_NUMERO, "Diametros de prueba");
    EXPECT_TRUE(tab_iguales(tabla(), esperada));
    tab_libera(esperada);
    for (uint16_t i = 0; i < TAB_MAX_TABLAS; i++) EXPECT_FALSE(instalada_existe(i)) << i;
}

// Unmarking a diameter among several takes it out; Cancel gives the job its
// table back as it was.
TEST_F(Piel, QuitarYCancelar)
{
    prepara(TABLA_ARM_PUNZONAMIENTO_CIMENTACION, USHRT_MAX, {1, 3, 4}, 0);
    static std::vector<uint16_t> v;
    static tabla_armado_t **slot;
    slot = s_slot;
    v.clear();
    EXPECT_EQ(edita({[] {
                  caja(3);
                  caja(1);
                  const tab_diametros_t &d = (*slot)->diametros;
                  v.assign(d.indDiam, d.indDiam + d.numDiams);
                  dlg_TerminaDlog(0);
              }}),
              0);
    EXPECT_EQ(v, (std::vector<uint16_t>{4}));
    EXPECT_TRUE(cajas_mostradas.empty());
    EXPECT_TRUE(tab_iguales(tabla(), original_));
}

// OK after a change on an installed table asks; No leaves the dialog open
// and writes nothing, Yes writes the file and closes.
TEST_F(Piel, AceptarPreguntaYGuarda)
{
    prepara(TABLA_ARM_PIEL_NORMALES, 0, {2, 4}, 0);
    const std::string antes = instalada(0);
    static bool abierto;
    static std::string tras_no;
    abierto = false;
    cajas_botones = {1, 0};
    static Piel *yo;
    yo = this;
    EXPECT_EQ(edita({[] {
                         caja(6);
                         GuionPrueba::clic_id(0);
                     },
                     [] {},
                     [] {
                         abierto = D() != nullptr && D()->id == DGTPIEL_DIALOGO;
                         tras_no = yo->instalada(0);
                         GuionPrueba::clic_id(0);
                     },
                     [] {}}),
              1);
    EXPECT_TRUE(abierto);
    EXPECT_EQ(tras_no, antes);
    EXPECT_EQ(cajas_con(369), 2);
    tabla_armado_t *esperada = diam({2, 4, 6}, 0, "Diametros de prueba");
    EXPECT_TRUE(tab_iguales(tabla(), esperada));
    EXPECT_EQ(instalada(0), forma_texto(esperada));
    tab_libera(esperada);
}

// An unchanged installed table is accepted without a question or a write.
TEST_F(Piel, SinCambiosNoSeEscribe)
{
    prepara(TABLA_ARM_PIEL_NORMALES, 0, {2, 4}, 0);
    const std::string antes = instalada(0);
    EXPECT_EQ(edita({[] { GuionPrueba::clic_id(0); }, [] {}}), 1);
    EXPECT_TRUE(cajas_mostradas.empty());
    EXPECT_TRUE(tab_iguales(tabla(), original_));
    EXPECT_EQ(instalada(0), antes);
}

// Loading another installed table builds the dialog again with its boxes;
// Cancel afterwards gives the job the table it had on opening.
TEST_F(Piel, CargaOtraYCancela)
{
    prepara(TABLA_ARM_PUNZONAMIENTO_NORMALES, USHRT_MAX, {1, 2}, 0);
    tabla_armado_t *otra = diam({4, 5, 6}, 1, "Otra");
    ASSERT_TRUE(dgt_guarda_tabla(datos(), otra, tipo_, FALSO, 1, norma()));
    static std::vector<uint16_t> antes, despues;
    static qdlog segundo;
    static uint16_t num;
    static BOOL modificada;
    static tabla_armado_t **slot;
    slot = s_slot;
    static uint16_t s_n;
    s_n = n_serie();
    EXPECT_EQ(edita({[] {
                         caja(3);   // changed, then declined before the load
                         antes = marcadas(s_n);
                         pop_SetSeleccion(D(), 4, 1);
                         boton(4);
                     },
                     [] {},
                     [] {
                         segundo = D();
                         despues = marcadas(s_n);
                         num = (*slot)->numTabla;
                         modificada = dgtpiel_modificada();
                         dlg_TerminaDlog(0);
                     }}),
              0);
    EXPECT_EQ(antes, (std::vector<uint16_t>{1, 2, 3}));
    EXPECT_EQ(despues, (std::vector<uint16_t>{4, 5, 6}));
    EXPECT_NE(segundo, nullptr);
    EXPECT_EQ(num, 1);
    EXPECT_FALSE(modificada);
    EXPECT_EQ(cajas_con(369), 1);   // the question before the load (answered Yes)
    tabla_armado_t *escrita = diam({1, 2, 3}, 0, "Diametros de prueba");
    EXPECT_EQ(instalada(0), forma_texto(escrita));
    tab_libera(escrita);
    EXPECT_TRUE(tab_iguales(tabla(), original_));
    tab_libera(otra);
}

// Each kind: the dialog's title, one box per diameter of the table's series
// marked as the table says, and OK after the load keeps the loaded table.
TEST_F(Piel, TituloYCajasDeCadaTipo)
{
    const struct {
        int16_t tipo;
        uint16_t serieViga;
        uint16_t titulo;
    } casos[] = {{TABLA_ARM_PUNZONAMIENTO_NORMALES, USHRT_MAX, 1107},
                 {TABLA_ARM_PUNZONAMIENTO_CIMENTACION, USHRT_MAX, 1107},
                 {TABLA_ARM_PIEL_NORMALES, 0, 1108},
                 {TABLA_ARM_PIEL_CIMENTACION, 0, 1108}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        prepara(c.tipo, c.serieViga, {0, 2}, TAB_SIN_NUMERO);
        static std::string titulo;
        static std::vector<uint16_t> m;
        static int cajas;
        static bool marco;
        marco = false;
        static uint16_t s_n;
        s_n = n_serie();
        titulo.clear();
        cajas = 0;
        EXPECT_EQ(edita({[] {
                      titulo = D()->titulo != nullptr ? D()->titulo : "";
                      for (qitem it = D()->primerItem; it != nullptr; it = it->siguiente)
                          if (it->tipo == _CajaChequeo) cajas++;
                      m = marcadas(s_n);
                      // the frame a row's margin under the last box, OK and
                      // Cancel that margin under the frame
                      const int16_t margen = plat_metrica_sistema(PLAT_SM_CYSCREEN) < 500 ? 6 : 8;
                      const qitem ultima = I((int16_t)(DGTPIEL_PRIMERA_CAJA + s_n - 1));
                      marco = I(7)->ritem.bottom - ultima->ritem.bottom == margen &&
                              I(0)->ritem.top - I(7)->ritem.bottom == margen &&
                              I(1)->ritem.top - I(7)->ritem.bottom == margen &&
                              ultima->ritem.top > I(DGTPIEL_PRIMERA_CAJA)->ritem.top;
                      dlg_TerminaDlog(0);
                  }}),
                  0);
        EXPECT_EQ(titulo, msg_texto(TAB_CATALOGO, c.titulo));
        EXPECT_EQ(cajas, s_n);
        EXPECT_EQ(m, (std::vector<uint16_t>{0, 2}));
        EXPECT_TRUE(marco);
        EXPECT_TRUE(tab_iguales(tabla(), original_));
    }
}

// An installed table that can no longer be read when it is chosen leaves
// the job's table and the dialog as they were.
TEST_F(Piel, TablaIlegibleNoQuitaLaDeLaObra)
{
    prepara(TABLA_ARM_PUNZONAMIENTO_NORMALES, USHRT_MAX, {1, 2}, 0);
    tabla_armado_t *otra = diam({4, 5, 6}, 1, "Otra");
    ASSERT_TRUE(dgt_guarda_tabla(datos(), otra, tipo_, FALSO, 1, norma()));
    tab_libera(otra);
    static std::string fichero;
    char *f = dgt_nombre_fichero(tipo_, FALSO, 1, norma(), serie_);
    fichero = ruta_drive(f);
    cad_libera(f);
    static std::vector<uint16_t> despues;
    static uint16_t num;
    static tabla_armado_t **slot;
    slot = s_slot;
    static uint16_t s_n;
    s_n = n_serie();
    EXPECT_EQ(edita({[] {
                         std::remove(fichero.c_str());
                         pop_SetSeleccion(D(), 4, 1);
                         boton(4);
                     },
                     [] {},
                     [] {
                         despues = marcadas(s_n);
                         num = (*slot)->numTabla;
                         GuionPrueba::clic_id(0);
                     },
                     [] {}}),
              1);
    EXPECT_EQ(despues, (std::vector<uint16_t>{1, 2}));
    EXPECT_EQ(num, 0);
    EXPECT_TRUE(tab_iguales(tabla(), original_));
}

// A new table: turning to it first offers to store the change in the
// installed table (Yes); the title takes the first free installed number
// and Save writes it there; OK then keeps it as the job's table with that
// number.
TEST_F(Piel, NuevaTablaSeGuardaConNumeroLibre)
{
    prepara(TABLA_ARM_PIEL_CIMENTACION, 0, {1, 2}, 0);
    EXPECT_EQ(edita({[] {
                         caja(4);
                         dlg_MarcaRadioId(D(), 3);
                         boton(3);
                     },
                     [] {},
                     [] {
                         dlg_SetTextoItem(D(), I(5), "Piel nueva");
                         boton(5);
                         boton(6);
                         GuionPrueba::clic_id(0);
                     },
                     [] {}}),
              1);
    EXPECT_EQ(cajas_con(369), 1);
    tabla_armado_t *guardada = diam({1, 2, 4}, 0, "Diametros de prueba");
    EXPECT_EQ(instalada(0), forma_texto(guardada));
    tab_libera(guardada);
    tabla_armado_t *esperada = diam({1, 2, 4}, 1, "Piel nueva");
    EXPECT_EQ(instalada(1), forma_texto(esperada));
    EXPECT_TRUE(tab_iguales(tabla(), esperada));
    EXPECT_EQ(tabla()->numTabla, 1);
    tab_libera(esperada);
}

}  // namespace
