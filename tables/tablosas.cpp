// tablosas.cpp - the list tables of slabs and beams: every kind's file
// names, titles, loaders, writers and text form, and its records.
#define MODULO_FUENTE "tablosas (ENTPIL2)"

#include "tablosas.h"

#include "htablas.h"
#include "tabfich.h"
#include "veassert.h"

// Gives each list table of slabs and beams its own entry points over shared code. The file
// functions settle the class, the letter and the option bits and pass them to the tabf_ functions;
// a title is found from the file name. The text writers meet in graba_texto, while the copy, free
// and sort functions assert the class through a small es_ test before calling the tab_ record
// functions. No state is kept here between calls, so a table is found again only by repeating the
// class, letter, options, number, code and series it was stored under.
static int op(BOOL cimentacion) { return cimentacion ? TAB_CIMENTACION : 0; }

// ---------------------------------------------------------------- flat and foundation slabs

char *tablosas_nombre_fichero_losas(uint16_t numTabla, int32_t norma, uint16_t serie, char IoS, BOOL cimentacion)
{
    // The class, letter and option must stay the same as in the load and save functions below,
    // since together they select the kind of table. The last 0 fills the place of the stirrup
    // series, which slab tables do not use.
    return tabf_nombre_fichero(TABLA_LOSAS, IoS, cimentacion ? TAB_CIMENTACION : 0, numTabla, norma, serie, 0);
}
char *tablosas_titulo_losas(uint16_t numTabla, int32_t norma, uint16_t serie, char IoS, BOOL cimentacion)
{
    // The title is looked up by file name, so this takes the loader's arguments except the
    // diameters.
    return htablas_nombre_tabla(tablosas_nombre_fichero_losas(numTabla, norma, serie, IoS, cimentacion));
}
tabla_armado_t *tablosas_carga_losas(uint16_t numTabla, int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras,
                                   char IoS, BOOL cimentacion)
{
    // The closing 0 and NULL are the stirrup series and its diameters: the tables of this module
    // work with one series, unlike the montage tables, which pass two.
    return tabf_carga(TABLA_LOSAS, IoS, cimentacion ? TAB_CIMENTACION : 0, numTabla, norma, serie, diamsBarras, 0, NULL);
}
tabla_armado_t *tablosas_carga_primera_losas(int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras, char IoS, BOOL cimentacion)
{
    // No table number is taken, because the callee looks for the first table that exists for this
    // code, series, letter and option.
    return tabf_carga_primera(TABLA_LOSAS, IoS, cimentacion ? TAB_CIMENTACION : 0, norma, serie, diamsBarras, 0, NULL);
}
BOOL tablosas_guarda_losas(uint16_t numTabla, int32_t norma, const tabla_armado_t *tabla,
                         const serie_diametros_t *diamsBarras, char IoS, BOOL cimentacion)
{
    ASERTO_PUNTERO(tabla);
    // If execution goes on past the assertion, this test still answers FALSO, so the writer is
    // never called with a NULL table.
    if (tabla == NULL) return FALSO;
    // The writer gets the diameters but no series index, unlike the loaders. The final NULL stands
    // for the stirrup diameters.
    return tabf_guarda_como(tabla, TABLA_LOSAS, IoS, cimentacion ? TAB_CIMENTACION : 0, numTabla, norma, diamsBarras, NULL);
}

// ---------------------------------------------------------------- waffle slabs

char *tablosas_nombre_fichero_reti(uint16_t numTabla, int32_t norma, uint16_t serie, char IoS)
{
    // The waffle slab functions take no foundation flag and pass 0 as options, so for one number,
    // code and series only IoS separates the bottom table from the top one.
    return tabf_nombre_fichero(TABLA_RETI, IoS, 0, numTabla, norma, serie, 0);
}
char *tablosas_titulo_reti(uint16_t numTabla, int32_t norma, uint16_t serie, char IoS)
{
    return htablas_nombre_tabla(tablosas_nombre_fichero_reti(numTabla, norma, serie, IoS));
}
tabla_armado_t *tablosas_carga_reti(uint16_t numTabla, int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras,
                                   char IoS)
{
    // IoS is passed on as given, with no check here; the letters in use are 'I' for bottom and 'S'
    // for top bars.
    return tabf_carga(TABLA_RETI, IoS, 0, numTabla, norma, serie, diamsBarras, 0, NULL);
}
tabla_armado_t *tablosas_carga_primera_reti(int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras, char IoS)
{
    return tabf_carga_primera(TABLA_RETI, IoS, 0, norma, serie, diamsBarras, 0, NULL);
}
BOOL tablosas_guarda_reti(uint16_t numTabla, int32_t norma, const tabla_armado_t *tabla,
                         const serie_diametros_t *diamsBarras, char IoS)
{
    ASERTO_PUNTERO(tabla);
    if (tabla == NULL) return FALSO;
    // The letter comes from the caller and is not compared here with anything in tabla, so the
    // caller must give the one the table was made for.
    return tabf_guarda_como(tabla, TABLA_RETI, IoS, 0, numTabla, norma, diamsBarras, NULL);
}

// ---------------------------------------------------------------- one-way slabs

char *tablosas_nombre_fichero_uni(uint16_t numTabla, int32_t norma, uint16_t serie, char IoS)
{
    // One-way slabs follow the scheme of the waffle slabs; the class alone keeps the two families
    // apart, so a wrong constant in one of these functions would mix their tables.
    return tabf_nombre_fichero(TABLA_UNIDIR, IoS, 0, numTabla, norma, serie, 0);
}
char *tablosas_titulo_uni(uint16_t numTabla, int32_t norma, uint16_t serie, char IoS)
{
    return htablas_nombre_tabla(tablosas_nombre_fichero_uni(numTabla, norma, serie, IoS));
}
tabla_armado_t *tablosas_carga_uni(uint16_t numTabla, int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras,
                                   char IoS)
{
    return tabf_carga(TABLA_UNIDIR, IoS, 0, numTabla, norma, serie, diamsBarras, 0, NULL);
}
tabla_armado_t *tablosas_carga_primera_uni(int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras, char IoS)
{
    // As with the other first-existing loaders, a NULL answer means that no table is installed,
    // which callers must treat as a normal case.
    return tabf_carga_primera(TABLA_UNIDIR, IoS, 0, norma, serie, diamsBarras, 0, NULL);
}
BOOL tablosas_guarda_uni(uint16_t numTabla, int32_t norma, const tabla_armado_t *tabla,
                         const serie_diametros_t *diamsBarras, char IoS)
{
    ASERTO_PUNTERO(tabla);
    if (tabla == NULL) return FALSO;
    return tabf_guarda_como(tabla, TABLA_UNIDIR, IoS, 0, numTabla, norma, diamsBarras, NULL);
}

// ---------------------------------------------------------------- drop panels

char *tablosas_nombre_fichero_abacos(uint16_t numTabla, int32_t norma, uint16_t serie, char IoS)
{
    // Drop panels too have only the letter as a variant, so their options are 0 in the name, load
    // and save functions alike.
    return tabf_nombre_fichero(TABLA_ABACOS, IoS, 0, numTabla, norma, serie, 0);
}
char *tablosas_titulo_abacos(uint16_t numTabla, int32_t norma, uint16_t serie, char IoS)
{
    return htablas_nombre_tabla(tablosas_nombre_fichero_abacos(numTabla, norma, serie, IoS));
}
tabla_armado_t *tablosas_carga_abacos(uint16_t numTabla, int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras,
                                   char IoS)
{
    return tabf_carga(TABLA_ABACOS, IoS, 0, numTabla, norma, serie, diamsBarras, 0, NULL);
}
tabla_armado_t *tablosas_carga_primera_abacos(int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras, char IoS)
{
    return tabf_carga_primera(TABLA_ABACOS, IoS, 0, norma, serie, diamsBarras, 0, NULL);
}
BOOL tablosas_guarda_abacos(uint16_t numTabla, int32_t norma, const tabla_armado_t *tabla,
                         const serie_diametros_t *diamsBarras, char IoS)
{
    ASERTO_PUNTERO(tabla);
    if (tabla == NULL) return FALSO;
    // The result of the writer is returned unchanged, so FALSO can mean either a missing table or
    // a save that was refused.
    return tabf_guarda_como(tabla, TABLA_ABACOS, IoS, 0, numTabla, norma, diamsBarras, NULL);
}

// ---------------------------------------------------------------- beam bottom bars

char *tablosas_nombre_fichero_vigas_inf(uint16_t numTabla, int32_t norma, uint16_t serie, BOOL cimentacion)
{
    // Bottom bars have a class of their own, so the letter is fixed to 'I' here and callers choose
    // only between the foundation table and the ordinary one.
    return tabf_nombre_fichero(TABLA_VIGAS_INF, 'I', op(cimentacion), numTabla, norma, serie, 0);
}
char *tablosas_titulo_vigas_inf(uint16_t numTabla, int32_t norma, uint16_t serie, BOOL cimentacion)
{
    return htablas_nombre_tabla(tablosas_nombre_fichero_vigas_inf(numTabla, norma, serie, cimentacion));
}
tabla_armado_t *tablosas_carga_vigas_inf(uint16_t numTabla, int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras,
                                   BOOL cimentacion)
{
    return tabf_carga(TABLA_VIGAS_INF, 'I', op(cimentacion), numTabla, norma, serie, diamsBarras, 0, NULL);
}
tabla_armado_t *tablosas_carga_primera_vigas_inf(int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras, BOOL cimentacion)
{
    // The option takes part in the search: with cimentacion set, foundation tables are asked for,
    // and nothing here falls back to the ordinary ones.
    return tabf_carga_primera(TABLA_VIGAS_INF, 'I', op(cimentacion), norma, serie, diamsBarras, 0, NULL);
}
BOOL tablosas_guarda_vigas_inf(uint16_t numTabla, int32_t norma, const tabla_armado_t *tabla,
                         const serie_diametros_t *diamsBarras, BOOL cimentacion)
{
    ASERTO_PUNTERO(tabla);
    if (tabla == NULL) return FALSO;
    // The letter and option repeat those of tablosas_carga_vigas_inf; if they differed, a saved
    // table would not be the one loaded next.
    return tabf_guarda_como(tabla, TABLA_VIGAS_INF, 'I', op(cimentacion), numTabla, norma, diamsBarras, NULL);
}

// ---------------------------------------------------------------- beam top bars

char *tablosas_nombre_fichero_vigas_sup(uint16_t numTabla, int32_t norma, uint16_t serie, BOOL conMontaje, BOOL recta, BOOL cimentacion)
{
    // Three independent flags are joined by OR. With cimentacion and conMontaje set and recta
    // clear the options are TAB_CIMENTACION | TAB_MONTAJE; with none set they are 0. The same
    // expression stands in the two loaders and the writer below, and a change must be made in all
    // four places.
    return tabf_nombre_fichero(TABLA_VIGAS_SUP, 'S', op(cimentacion) | (conMontaje ? TAB_MONTAJE : 0) | (recta ? TAB_RECTA : 0), numTabla, norma, serie, 0);
}
char *tablosas_titulo_vigas_sup(uint16_t numTabla, int32_t norma, uint16_t serie, BOOL conMontaje, BOOL recta, BOOL cimentacion)
{
    // The three flags have the same type, so the compiler would not notice a swap; keep the order
    // conMontaje, recta, cimentacion or the title of another table is looked up.
    return htablas_nombre_tabla(tablosas_nombre_fichero_vigas_sup(numTabla, norma, serie, conMontaje, recta, cimentacion));
}
tabla_armado_t *tablosas_carga_vigas_sup(uint16_t numTabla, int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras,
                                   BOOL conMontaje, BOOL recta, BOOL cimentacion)
{
    return tabf_carga(TABLA_VIGAS_SUP, 'S', op(cimentacion) | (conMontaje ? TAB_MONTAJE : 0) | (recta ? TAB_RECTA : 0), numTabla, norma, serie, diamsBarras, 0, NULL);
}
tabla_armado_t *tablosas_carga_primera_vigas_sup(int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras, BOOL conMontaje, BOOL recta, BOOL cimentacion)
{
    // The search covers one combination of the three flags, so a table installed for another
    // combination does not count as found.
    return tabf_carga_primera(TABLA_VIGAS_SUP, 'S', op(cimentacion) | (conMontaje ? TAB_MONTAJE : 0) | (recta ? TAB_RECTA : 0), norma, serie, diamsBarras, 0, NULL);
}
BOOL tablosas_guarda_vigas_sup(uint16_t numTabla, int32_t norma, const tabla_armado_t *tabla,
                         const serie_diametros_t *diamsBarras, BOOL conMontaje, BOOL recta, BOOL cimentacion)
{
    ASERTO_PUNTERO(tabla);
    if (tabla == NULL) return FALSO;
    return tabf_guarda_como(tabla, TABLA_VIGAS_SUP, 'S', op(cimentacion) | (conMontaje ? TAB_MONTAJE : 0) | (recta ? TAB_RECTA : 0), numTabla, norma, diamsBarras, NULL);
}

// ---------------------------------------------------------------- beam stirrups

char *tablosas_nombre_fichero_estribos(uint16_t numTabla, int32_t norma, uint16_t serie, BOOL cimentacion)
{
    // Stirrups are neither bottom nor top bars, so the letter is 0. Their series goes in the main
    // place, serie, and the last argument stays 0 because it serves only tables that have two
    // diameter lists.
    return tabf_nombre_fichero(TABLA_VIGAS_ESTR, 0, op(cimentacion), numTabla, norma, serie, 0);
}
char *tablosas_titulo_estribos(uint16_t numTabla, int32_t norma, uint16_t serie, BOOL cimentacion)
{
    return htablas_nombre_tabla(tablosas_nombre_fichero_estribos(numTabla, norma, serie, cimentacion));
}
tabla_armado_t *tablosas_carga_estribos(uint16_t numTabla, int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras,
                                   BOOL cimentacion)
{
    // The single series of the stirrup table is passed as the main one, in step with the file name
    // above; moving it to the second place would ask for a different table.
    return tabf_carga(TABLA_VIGAS_ESTR, 0, op(cimentacion), numTabla, norma, serie, diamsBarras, 0, NULL);
}
tabla_armado_t *tablosas_carga_primera_estribos(int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras, BOOL cimentacion)
{
    return tabf_carga_primera(TABLA_VIGAS_ESTR, 0, op(cimentacion), norma, serie, diamsBarras, 0, NULL);
}
BOOL tablosas_guarda_estribos(uint16_t numTabla, int32_t norma, const tabla_armado_t *tabla,
                         const serie_diametros_t *diamsBarras, BOOL cimentacion)
{
    ASERTO_PUNTERO(tabla);
    if (tabla == NULL) return FALSO;
    return tabf_guarda_como(tabla, TABLA_VIGAS_ESTR, 0, op(cimentacion), numTabla, norma, diamsBarras, NULL);
}

// ---------------------------------------------------------------- beam skin bars

char *tablosas_nombre_fichero_piel(uint16_t numTabla, int32_t norma, uint16_t serie, BOOL cimentacion)
{
    // Skin bars use no letter either; cimentacion is the only variant of this kind.
    return tabf_nombre_fichero(TABLA_VIGAS_PIEL, 0, op(cimentacion), numTabla, norma, serie, 0);
}
char *tablosas_titulo_piel(uint16_t numTabla, int32_t norma, uint16_t serie, BOOL cimentacion)
{
    return htablas_nombre_tabla(tablosas_nombre_fichero_piel(numTabla, norma, serie, cimentacion));
}
tabla_armado_t *tablosas_carga_piel(uint16_t numTabla, int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras,
                                   BOOL cimentacion)
{
    return tabf_carga(TABLA_VIGAS_PIEL, 0, op(cimentacion), numTabla, norma, serie, diamsBarras, 0, NULL);
}
tabla_armado_t *tablosas_carga_primera_piel(int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras, BOOL cimentacion)
{
    return tabf_carga_primera(TABLA_VIGAS_PIEL, 0, op(cimentacion), norma, serie, diamsBarras, 0, NULL);
}
BOOL tablosas_guarda_piel(uint16_t numTabla, int32_t norma, const tabla_armado_t *tabla,
                         const serie_diametros_t *diamsBarras, BOOL cimentacion)
{
    ASERTO_PUNTERO(tabla);
    if (tabla == NULL) return FALSO;
    // The foundation flag is taken from the caller, not from tabla, so a table can be saved under
    // either form by choosing the flag.
    return tabf_guarda_como(tabla, TABLA_VIGAS_PIEL, 0, op(cimentacion), numTabla, norma, diamsBarras, NULL);
}

// ---------------------------------------------------------------- punching

char *tablosas_nombre_fichero_punz(uint16_t numTabla, int32_t norma, uint16_t serie, BOOL cimentacion)
{
    // Punching tables take the same arguments as the skin-bar tables and differ only in class.
    // Both are diameter tables and share one set of record functions and one text writer further
    // down.
    return tabf_nombre_fichero(TABLA_PUNZ, 0, op(cimentacion), numTabla, norma, serie, 0);
}
char *tablosas_titulo_punz(uint16_t numTabla, int32_t norma, uint16_t serie, BOOL cimentacion)
{
    return htablas_nombre_tabla(tablosas_nombre_fichero_punz(numTabla, norma, serie, cimentacion));
}
tabla_armado_t *tablosas_carga_punz(uint16_t numTabla, int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras,
                                   BOOL cimentacion)
{
    return tabf_carga(TABLA_PUNZ, 0, op(cimentacion), numTabla, norma, serie, diamsBarras, 0, NULL);
}
tabla_armado_t *tablosas_carga_primera_punz(int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras, BOOL cimentacion)
{
    // The foundation option must be the one used when saving, or the search looks among the tables
    // of the other form.
    return tabf_carga_primera(TABLA_PUNZ, 0, op(cimentacion), norma, serie, diamsBarras, 0, NULL);
}
BOOL tablosas_guarda_punz(uint16_t numTabla, int32_t norma, const tabla_armado_t *tabla,
                         const serie_diametros_t *diamsBarras, BOOL cimentacion)
{
    ASERTO_PUNTERO(tabla);
    if (tabla == NULL) return FALSO;
    return tabf_guarda_como(tabla, TABLA_PUNZ, 0, op(cimentacion), numTabla, norma, diamsBarras, NULL);
}

// ---------------------------------------------------------------- text form

static BOOL graba_texto(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diametros,
                        BOOL conEntradas)
{
    ASERTO_PUNTERO(fichero);
    // The order of the tests matters: tabla is known not to be NULL when numEntradas is read. With
    // conEntradas set, a table of 0 entries is refused; with it clear, the same table goes on to
    // the validity check.
    if (fichero == NULL || tabla == NULL || (conEntradas && tabla->numEntradas == 0)) return FALSO;
    // This must stay ahead of the write: the file may already hold other contents, and a refusal
    // halfway would leave part of a table among them.
    if (!tabf_entradas_validas(tabla)) return FALSO;
    tabf_graba_texto(fichero, tabla, diametros, NULL);
    // CIERTO tells that the table passed the checks and was handed to the writer; the error state
    // of the stream is not part of the answer.
    return CIERTO;
}

// The list kinds pass CIERTO, since a layout table without entries offers nothing to choose from
// and is refused.
BOOL tablosas_graba_losas(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diametros)
{
    return graba_texto(fichero, tabla, diametros, CIERTO);
}
BOOL tablosas_graba_reti(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diametros)
{
    return graba_texto(fichero, tabla, diametros, CIERTO);
}
BOOL tablosas_graba_uni(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diametros)
{
    return graba_texto(fichero, tabla, diametros, CIERTO);
}
BOOL tablosas_graba_abacos(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diametros)
{
    return graba_texto(fichero, tabla, diametros, CIERTO);
}
// Serves bottom and top bars alike; the class of tabla is not tested here.
BOOL tablosas_graba_vigas(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diametros)
{
    return graba_texto(fichero, tabla, diametros, CIERTO);
}
BOOL tablosas_graba_estribos(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diametros)
{
    return graba_texto(fichero, tabla, diametros, CIERTO);
}
// Passes FALSO because a diameter table can be complete with its diameters alone, so having 0
// entries is no reason to refuse it.
BOOL tablosas_graba_diam(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diametros)
{
    return graba_texto(fichero, tabla, diametros, FALSO);
}

// ---------------------------------------------------------------- records
// The title must be present, the list exactly when there are entries and
// the index array exactly when there are diameters.

static void comprueba(const tabla_armado_t *t)
{
    ASERTO(t->nombre != NULL);
    // Both sides are truth values: 5 entries with a NULL list compare false with true and fail,
    // and so do 0 entries with a list left in place.
    ASERTO((t->lista.v != NULL) == (t->numEntradas != 0));
    ASERTO((t->diametros.indDiam != NULL) == (t->diametros.numDiams != 0));
}

// Each kind has one such test, shared by its copy, free and sort functions, so the classes a kind
// accepts are changed in one place.
static bool es_losas(int c) { return c == TABLA_LOSAS; }
void tablosas_copia_losas(tabla_armado_t *destino, const tabla_armado_t *origen)
{
    // The && stops at the first NULL, so origen->clase is read only through a valid pointer. The
    // class is checked by this assertion alone; the test below returns only for NULL.
    ASERTO(destino != NULL && origen != NULL && es_losas(origen->clase));
    if (destino == NULL || origen == NULL) return;
    // The copy is deep but does not free what destino held, so the caller must release any earlier
    // contents first or they are lost.
    tab_copia_en(destino, origen);
}
void tablosas_libera_losas(tabla_armado_t *tabla)
{
    // NULL is accepted without an assertion, so a job table that was never loaded can be released
    // like any other.
    if (tabla == NULL) return;
    ASERTO(es_losas(tabla->clase));
    // The consistency check has to run before tab_libera, while the fields it reads still exist.
    comprueba(tabla);
    tab_libera(tabla);
}
void tablosas_ordena_losas(tabla_armado_t *tabla, const serie_diametros_t *diamsBarras)
{
    if (tabla == NULL) return;
    ASERTO(es_losas(tabla->clase));
    // The sort works in place, least steel first, and needs the diameter series because the order
    // of two entries is decided with it. Entries that compare equal keep their order.
    tab_ordena(tabla, diamsBarras);
}

static bool es_reti(int c) { return c == TABLA_RETI; }
void tablosas_copia_reti(tabla_armado_t *destino, const tabla_armado_t *origen)
{
    ASERTO(destino != NULL && origen != NULL && es_reti(origen->clase));
    if (destino == NULL || origen == NULL) return;
    // Afterwards the two records are independent, and each needs its own release.
    tab_copia_en(destino, origen);
}
void tablosas_libera_reti(tabla_armado_t *tabla)
{
    if (tabla == NULL) return;
    ASERTO(es_reti(tabla->clase));
    comprueba(tabla);
    tab_libera(tabla);
}
void tablosas_ordena_reti(tabla_armado_t *tabla, const serie_diametros_t *diamsBarras)
{
    // A missing table has nothing to sort, so NULL returns quietly here, whereas the copy
    // functions assert on it.
    if (tabla == NULL) return;
    ASERTO(es_reti(tabla->clase));
    tab_ordena(tabla, diamsBarras);
}

static bool es_uni(int c) { return c == TABLA_UNIDIR; }
void tablosas_copia_uni(tabla_armado_t *destino, const tabla_armado_t *origen)
{
    ASERTO(destino != NULL && origen != NULL && es_uni(origen->clase));
    if (destino == NULL || origen == NULL) return;
    tab_copia_en(destino, origen);
}
void tablosas_libera_uni(tabla_armado_t *tabla)
{
    if (tabla == NULL) return;
    ASERTO(es_uni(tabla->clase));
    // Catches a count changed without its array, such as numEntradas set to 0 while lista.v still
    // points to a list.
    comprueba(tabla);
    tab_libera(tabla);
}
void tablosas_ordena_uni(tabla_armado_t *tabla, const serie_diametros_t *diamsBarras)
{
    if (tabla == NULL) return;
    ASERTO(es_uni(tabla->clase));
    tab_ordena(tabla, diamsBarras);
}

static bool es_abacos(int c) { return c == TABLA_ABACOS; }
void tablosas_copia_abacos(tabla_armado_t *destino, const tabla_armado_t *origen)
{
    // A slab or beam record passed here by mistake fails this assertion, although tab_copia_en
    // itself serves records of any class.
    ASERTO(destino != NULL && origen != NULL && es_abacos(origen->clase));
    if (destino == NULL || origen == NULL) return;
    tab_copia_en(destino, origen);
}
void tablosas_libera_abacos(tabla_armado_t *tabla)
{
    if (tabla == NULL) return;
    ASERTO(es_abacos(tabla->clase));
    comprueba(tabla);
    tab_libera(tabla);
}
void tablosas_ordena_abacos(tabla_armado_t *tabla, const serie_diametros_t *diamsBarras)
{
    if (tabla == NULL) return;
    ASERTO(es_abacos(tabla->clase));
    tab_ordena(tabla, diamsBarras);
}

// Bottom and top bars keep separate classes for their files but share these record functions, so
// both classes are accepted.
static bool es_vigas(int c) { return c == TABLA_VIGAS_INF || c == TABLA_VIGAS_SUP; }
void tablosas_copia_vigas(tabla_armado_t *destino, const tabla_armado_t *origen)
{
    ASERTO(destino != NULL && origen != NULL && es_vigas(origen->clase));
    if (destino == NULL || origen == NULL) return;
    // The assertion looks at origen only, because the former contents of destino, class included,
    // are not relied on.
    tab_copia_en(destino, origen);
}
void tablosas_libera_vigas(tabla_armado_t *tabla)
{
    if (tabla == NULL) return;
    ASERTO(es_vigas(tabla->clase));
    comprueba(tabla);
    tab_libera(tabla);
}
void tablosas_ordena_vigas(tabla_armado_t *tabla, const serie_diametros_t *diamsBarras)
{
    if (tabla == NULL) return;
    // Either beam class may be sorted here; tab_ordena receives the record itself, whose class
    // tells it which comparison applies.
    ASERTO(es_vigas(tabla->clase));
    tab_ordena(tabla, diamsBarras);
}

// Covers the beam stirrup class only; column ties and montage tables have their own functions.
static bool es_estribos(int c) { return c == TABLA_VIGAS_ESTR; }
void tablosas_copia_estribos(tabla_armado_t *destino, const tabla_armado_t *origen)
{
    ASERTO(destino != NULL && origen != NULL && es_estribos(origen->clase));
    if (destino == NULL || origen == NULL) return;
    tab_copia_en(destino, origen);
}
void tablosas_libera_estribos(tabla_armado_t *tabla)
{
    if (tabla == NULL) return;
    ASERTO(es_estribos(tabla->clase));
    comprueba(tabla);
    tab_libera(tabla);
}
void tablosas_ordena_estribos(tabla_armado_t *tabla, const serie_diametros_t *diamsBarras)
{
    if (tabla == NULL) return;
    ASERTO(es_estribos(tabla->clase));
    tab_ordena(tabla, diamsBarras);
}

// Punching and skin-bar tables are both plain diameter tables, so one copy and one free function
// serve them. There is no sort function for this kind.
static bool es_diam(int c) { return c == TABLA_PUNZ || c == TABLA_VIGAS_PIEL; }
void tablosas_copia_diam(tabla_armado_t *destino, const tabla_armado_t *origen)
{
    ASERTO(destino != NULL && origen != NULL && es_diam(origen->clase));
    if (destino == NULL || origen == NULL) return;
    tab_copia_en(destino, origen);
}
void tablosas_libera_diam(tabla_armado_t *tabla)
{
    if (tabla == NULL) return;
    ASERTO(es_diam(tabla->clase));
    // For these tables the useful part of the check is the diameter one: 4 diameters with a NULL
    // indDiam would fail, while 0 entries with no list is a normal state.
    comprueba(tabla);
    tab_libera(tabla);
}
