// tipopl.cpp - plan-type lists: the file, freeing and copying, the clean-up
// and the composition order.
#define MODULO_FUENTE "tipopl (PLANOS)"
#include "tipopl.h"

#include <cstdio>
#include <cstring>

#include "tpltxt.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan.h"

/* ---------------------------------------------------------------- the path */

BOOL tpl_nombre_fichero(const char *nombreObra, const char *carpeta, const char *extension, char *ruta)
{
    // The path is emptied first, so the NULL return below leaves a valid empty string in ruta
    // rather than stale text.
    ruta[0] = '\0';
    if (carpeta == NULL || extension == NULL)
        return FALSO;
    // A separator is added unless the folder already ends in one, and a NULL nombreObra makes the
    // extension serve as the name too: folder "C:\OBRAS" with extension "ABC" gives
    // "C:\OBRAS\ABC.ABC".
    size_t n = strlen(carpeta);
    const char *sep = n > 0 && (carpeta[n - 1] == '/' || carpeta[n - 1] == '\\') ? "" : "\\";
    int k = snprintf(ruta, VELK_MAX_PATH, "%s%s%s.%s", carpeta, sep, nombreObra != NULL ? nombreObra : extension,
                     extension);
    // snprintf answers the length the whole path would need, so a value of VELK_MAX_PATH or more
    // means it was cut. A cut path could name another file, hence it is emptied and refused.
    if (k <= 0 || k >= VELK_MAX_PATH) {
        ruta[0] = '\0';
        return FALSO;
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- freeing and copying */

void tpl_libera_detalles(int32_t numDetalles, detalle_plano_t *detalles)
{
    if (detalles == NULL)
        return;
    for (int32_t i = 0; i < numDetalles; i++)
        cad_libera(detalles[i].nombre);
    mem_free(detalles);
}

// The array is released together with what each plan owns: its details and the options in the
// union u. The type decides which options are released, so tipo must match the contents of u; a
// type outside the range, such as the -1 set while reading, means u owns nothing.
void tpl_libera_lista_planos(plano_t *lista, int32_t numero)
{
    if (lista == NULL)
        return;
    for (int32_t i = 0; i < numero; i++) {
        tpl_libera_detalles(lista[i].numDetalles, lista[i].detalles);
        if (lista[i].tipo >= 0 && lista[i].tipo < NUM_TIPOS_PLANO)
            tpl_libera_opciones(lista[i].tipo, &lista[i].u);
    }
    mem_free(lista);
}

// Releases what the structure owns but not the structure itself, which belongs to the caller. The
// final memset leaves an empty list, so it can be filled again or released a second time without
// freeing anything twice.
void tpl_libera_tipo_plano(tipo_plano_t *t)
{
    tpl_libera_lista_planos(t->lista, t->numero);
    if (t->listaCaj != NULL)
        mem_free(t->listaCaj);
    for (int32_t i = 0; t->campoCaj != NULL && i < t->numCampos; i++) {
        cad_libera(t->campoCaj[i].nombre);
        cad_libera(t->campoCaj[i].valor);
    }
    if (t->campoCaj != NULL)
        mem_free(t->campoCaj);
    memset(t, 0, sizeof *t);
}

// A missing or empty source gives a count of 0 and a NULL array, so the two outputs agree. A NULL
// name is copied as an empty string, and the copy shares no memory with the source.
void tpl_copia_detalles(int32_t numDetalles, const detalle_plano_t *detalles, int32_t *destinoNum,
                        detalle_plano_t **destino)
{
    *destinoNum = 0;
    *destino = NULL;
    if (numDetalles <= 0 || detalles == NULL)
        return;
    *destino = static_cast<detalle_plano_t *>(mem_calloc((size_t)numDetalles, sizeof(detalle_plano_t)));
    for (int32_t i = 0; i < numDetalles; i++) {
        (*destino)[i].nombre = cad_duplica(detalles[i].nombre != NULL ? detalles[i].nombre : "");
        (*destino)[i].en_todos_los_planos = detalles[i].en_todos_los_planos;
    }
    *destinoNum = numDetalles;
}

// Makes a deep copy that is released separately with tpl_libera_tipo_plano. Whatever d held is
// overwritten without being freed, so d must own nothing on entry. A count whose array is NULL
// becomes 0 in the copy.
void tpl_copia_tipo_plano(const tipo_plano_t *o, tipo_plano_t *d)
{
    memset(d, 0, sizeof *d);
    if (o->numero > 0 && o->lista != NULL) {
        d->lista = static_cast<plano_t *>(mem_calloc((size_t)o->numero, sizeof(plano_t)));
        d->numero = o->numero;
        for (int32_t i = 0; i < o->numero; i++) {
            // The assignment brings over the plain fields but also the source's pointers. The two
            // calls that follow must replace them with copies of their own; otherwise releasing
            // one list would free memory of the other.
            d->lista[i] = o->lista[i];
            tpl_copia_detalles(o->lista[i].numDetalles, o->lista[i].detalles, &d->lista[i].numDetalles,
                               &d->lista[i].detalles);
            tpl_copia_opciones(o->lista[i].tipo, &o->lista[i].u, &d->lista[i].u);
        }
    }
    if (o->numCajetines > 0 && o->listaCaj != NULL) {
        d->listaCaj = static_cast<cajetin_plano_t *>(mem_calloc((size_t)o->numCajetines, sizeof(cajetin_plano_t)));
        // A title block entry holds its file name inside the structure, so a byte copy is enough
        // here, unlike the fields below with their two separate strings.
        memcpy(d->listaCaj, o->listaCaj, (size_t)o->numCajetines * sizeof(cajetin_plano_t));
        d->numCajetines = o->numCajetines;
    }
    if (o->numCampos > 0 && o->campoCaj != NULL) {
        d->campoCaj = static_cast<campo_cajetin_t *>(mem_calloc((size_t)o->numCampos, sizeof(campo_cajetin_t)));
        d->numCampos = o->numCampos;
        for (int32_t i = 0; i < o->numCampos; i++) {
            d->campoCaj[i].nombre = cad_duplica(o->campoCaj[i].nombre != NULL ? o->campoCaj[i].nombre : "");
            d->campoCaj[i].valor = cad_duplica(o->campoCaj[i].valor != NULL ? o->campoCaj[i].valor : "");
        }
    }
}

/* ---------------------------------------------------------------- reading */

static BOOL lee_lista(tpl_lector_t *l, tipo_plano_t *t, int32_t numPerifericos, tpl_contexto_t *ctx)
{
    int64_t x;
    // The file is read in a fixed order: plans, title blocks, then fields, each section led by its
    // count. On FALSO the partly filled list stays in t, and the caller releases it.
    if (!tlec_entero_ln(l, 0, INT32_MAX, &x, "el n\xA3mero de planos"))
        return FALSO;
    // A count larger than the lines left cannot be true, so it is refused before the allocation.
    // This keeps a damaged number from asking for a huge block of memory.
    if (x > tlec_lineas_restantes(l))
        return tlec_falla_en(l, tlec_linea_leida(l), "%lld planos que el fichero no puede tener", (long long)x);
    if (x > 0) {
        // The zeroed array and its count are stored together at once, so a failure in the middle
        // of the loop leaves a list that tpl_libera_tipo_plano can walk.
        t->lista = static_cast<plano_t *>(mem_calloc((size_t)x, sizeof(plano_t)));
        t->numero = (int32_t)x;
    }
    const int v = l->version;
    for (int32_t i = 0; i < t->numero; i++) {
        plano_t *p = &t->lista[i];
        p->tipo = -1;   // nothing of the options owned yet
        int64_t tipo, per, nd;
        // The type is read without ending the line because the device follows on the same line. It
        // stays in a local variable until the options are about to be read.
        if (!tlec_entero(l, 0, NUM_TIPOS_PLANO - 1, &tipo, "el tipo de plano"))
            return FALSO;
        if (v < tpl_version_minima((int32_t)tipo))
            return tlec_falla(l, "tipo de plano %d en un fichero de versi\xA2n %d (desde la %d)", (int)tipo, v,
                              tpl_version_minima((int32_t)tipo));
        if (!tlec_entero_ln(l, INT32_MIN, INT32_MAX, &per, "el perif\xA2rico"))
            return FALSO;
        // A device number outside the installed ones falls back to device 0 instead of rejecting
        // the file: with 3 devices, both -1 and 5 become 0, while 2 is kept.
        p->periferico = per < 0 || per >= numPerifericos ? 0 : (int32_t)per;
        if (!tlec_entero_ln(l, 0, INT32_MAX, &nd, "el n\xA3mero de detalles"))
            return FALSO;
        if (nd > tlec_lineas_restantes(l))
            return tlec_falla_en(l, tlec_linea_leida(l), "%lld detalles que el fichero no puede tener", (long long)nd);
        if (nd > 0) {
            p->detalles = static_cast<detalle_plano_t *>(mem_calloc((size_t)nd, sizeof(detalle_plano_t)));
            p->numDetalles = (int32_t)nd;
        }
        for (int32_t k = 0; k < p->numDetalles; k++) {
            char nombre[TAM_LINEA_TPL];
            if (!tlec_linea(l, nombre, sizeof nombre, "el nombre de un detalle"))
                return FALSO;
            p->detalles[k].nombre = cad_duplica(nombre);
            // Versions before 20 have no word for this, so their details take the default of
            // appearing on all the plans. From version 20 the word after the name decides.
            p->detalles[k].en_todos_los_planos = CIERTO;
            if (v >= 20 && !tlec_palabra(l, "en_todos_los_planos", "en_el_primer_plano",
                                         &p->detalles[k].en_todos_los_planos))
                return FALSO;
        }
        // Defaults for files too old to carry these words: the first two appear from version 9 and
        // the third from 18. A version 12 file therefore reads dibujar and con_cuadro but keeps
        // con_cosmetica as CIERTO.
        p->dibujar = p->con_cuadro = p->con_cosmetica = CIERTO;
        if (v >= 9 && (!tlec_palabra(l, "dibujar", "no_dibujar", &p->dibujar) ||
                       !tlec_palabra(l, "con_cuadro", "sin_cuadro", &p->con_cuadro)))
            return FALSO;
        if (v >= 18 && !tlec_palabra(l, "con_cosmetica", "sin_cosmetica", &p->con_cosmetica))
            return FALSO;
        // From here on the type tells the clean-up which options to release. It has to be set
        // before tpl_lee_opciones, which works on p and may fail after filling part of u.
        p->tipo = (int32_t)tipo;
        if (!tpl_lee_opciones(l, p, ctx))
            return FALSO;
    }

    if (!tlec_entero_ln(l, 0, INT32_MAX, &x, "el n\xA3mero de cajetines"))
        return FALSO;
    // Each title block takes at least two lines, the device and the letter, so 3 of them need 6
    // lines. The product is done in 64 bits, where twice INT32_MAX still fits.
    if (x * 2 > tlec_lineas_restantes(l))
        return tlec_falla_en(l, tlec_linea_leida(l), "%lld cajetines que el fichero no puede tener", (long long)x);
    if (x > 0) {
        t->listaCaj = static_cast<cajetin_plano_t *>(mem_calloc((size_t)x, sizeof(cajetin_plano_t)));
        t->numCajetines = (int32_t)x;
    }
    for (int32_t i = 0; i < t->numCajetines; i++) {
        cajetin_plano_t *c = &t->listaCaj[i];
        char letra;
        if (!tlec_entero_ln(l, INT32_MIN, INT32_MAX, &x, "el perif\xA2rico del cajet\xA1n") || !tlec_letra_ln(l, &letra))
            return FALSO;
        // This device number is stored without a range check. Entries whose device no plan uses
        // are dropped later by tpl_depura_tipo_plano.
        c->periferico = (int32_t)x;
        switch (letra) {
        case 'N': c->tipoCaj = CAJ_NINGUNO; break;
        case 'V': {
            c->tipoCaj = CAJ_VACIO;
            if (!tlec_double(l, &c->ancho, "el ancho del cajet\xA1n"))
                return FALSO;
            // Width and height must share a line. The line number is kept before reading the
            // height, and if it has moved afterwards the error is reported at the line where the
            // height was missing.
            int32_t linea = l->linea;
            if (!tlec_double(l, &c->alto, "el alto del cajet\xA1n"))
                return FALSO;
            if (l->linea != linea)
                return tlec_falla_en(l, linea, "falta el alto del cajet\xA1n");
            if (!tlec_salta_linea(l))
                return FALSO;
            break;
        }
        case 'F': {
            char nombre[TAM_LINEA_TPL];
            if (!tlec_linea(l, nombre, sizeof nombre, "el nombre del cajet\xA1n"))
                return FALSO;
            // Trailing blanks go before the check, since they would otherwise count towards the 8
            // characters allowed.
            cad_quita_blancos_finales(nombre);
            if (!tpl_nombre_cajetin_valido(nombre))
                return tlec_falla_en(l, tlec_linea_leida(l),
                                     "nombre de cajet\xA1n \"%.40s\" no v\xA0lido (1 a 8 caracteres de un nombre "
                                     "de fichero)",
                                     nombre);
            c->tipoCaj = CAJ_FICHERO;
            memcpy(c->fichero, nombre, strlen(nombre) + 1);   // 1 to 8 characters, checked
            break;
        }
        default: return tlec_falla_en(l, tlec_linea_leida(l), "letra de cajet\xA1n '%c' (se esperaba F, N o V)", letra);
        }
    }

    if (!tlec_entero_ln(l, 0, INT32_MAX, &x, "el n\xA3mero de campos"))
        return FALSO;
    // A field is two lines, name and text, hence the same doubling as for the title blocks.
    if (x * 2 > tlec_lineas_restantes(l))
        return tlec_falla_en(l, tlec_linea_leida(l), "%lld campos que el fichero no puede tener", (long long)x);
    if (x > 0) {
        t->campoCaj = static_cast<campo_cajetin_t *>(mem_calloc((size_t)x, sizeof(campo_cajetin_t)));
        t->numCampos = (int32_t)x;
    }
    for (int32_t i = 0; i < t->numCampos; i++) {
        char buf[TAM_LINEA_TPL];
        if (!tlec_linea(l, buf, sizeof buf, "el nombre de un campo"))
            return FALSO;
        t->campoCaj[i].nombre = cad_duplica(buf);
        if (!tlec_linea(l, buf, sizeof buf, "el texto de un campo"))
            return FALSO;
        t->campoCaj[i].valor = cad_duplica(buf);
    }
    // The reader's own failure flag has the last word, so a failure recorded in it gives FALSO
    // even when all the steps above went through.
    return !l->fallo;
}

// Reads a list from text already in memory. The previous contents of tipopl are overwritten
// without being freed. On FALSO the list is empty and the two plan counts, each optional, stay at
// 0; they are filled in only after a complete read.
BOOL tpl_lee_tipo_plano_texto(const char *texto, size_t tam, const char *nombre, tipo_plano_t *tipopl,
                              int32_t numPerifericos, int32_t numTiposPlanoPlanta, int32_t numGrupos,
                              int32_t numPlantas, uint16_t *numPlanosCargas, uint16_t *numPlanosReplanteo,
                              int32_t normaHorm, tpl_error_t *error)
{
    memset(tipopl, 0, sizeof *tipopl);
    if (numPlanosCargas != NULL)
        *numPlanosCargas = 0;
    if (numPlanosReplanteo != NULL)
        *numPlanosReplanteo = 0;
    tpl_lector_t l;
    tlec_inicia(&l, texto, tam, nombre, error);
    int64_t version;
    if (!tlec_entero_ln(&l, 0, UINT16_MAX, &version, "la versi\xA2n"))
        return FALSO;
    // A version above TPL_VERSION is not parsed any further: the caller gets a warning, CIERTO, an
    // empty list and zero counts.
    if (version > TPL_VERSION) {
        aviso_interno("#844#", CIERTO);   // the list stays as it is on disk
        return CIERTO;
    }
    l.version = (int32_t)version;
    // The two final zeros are running counts. lee_lista does not touch them itself but hands the
    // context to tpl_lee_opciones for each plan, so the totals are complete only once the whole
    // list is read.
    tpl_contexto_t ctx = {numTiposPlanoPlanta, numGrupos, numPlantas, normaHorm, 0, 0};
    if (!lee_lista(&l, tipopl, numPerifericos, &ctx)) {
        tpl_libera_tipo_plano(tipopl);
        return FALSO;
    }
    if (numPlanosCargas != NULL)
        *numPlanosCargas = ctx.numCargas;
    if (numPlanosReplanteo != NULL)
        *numPlanosReplanteo = ctx.numReplanteo;
    // The clean-up removes details and title block entries but no plans, so the counts just handed
    // out still hold.
    tpl_depura_tipo_plano(tipopl);
    return CIERTO;
}

// Loads the whole file into memory and leaves the parsing to tpl_lee_tipo_plano_texto. A file that
// cannot be opened counts as an empty list and gives CIERTO; FALSO means a path that could not be
// built, a read error or text that was rejected.
BOOL tpl_lee_tipo_plano(const char *nombreObra, const char *carpeta, const char *extension, tipo_plano_t *tipopl,
                        int32_t numPerifericos, int32_t numTiposPlanoPlanta, int32_t numGrupos, int32_t numPlantas,
                        uint16_t *numPlanosCargas, uint16_t *numPlanosReplanteo, int32_t normaHorm,
                        tpl_error_t *error)
{
    memset(tipopl, 0, sizeof *tipopl);
    if (numPlanosCargas != NULL)
        *numPlanosCargas = 0;
    if (numPlanosReplanteo != NULL)
        *numPlanosReplanteo = 0;
    char ruta[VELK_MAX_PATH];
    if (!tpl_nombre_fichero(nombreObra, carpeta, extension, ruta))
        return FALSO;
    FILE *f = lc_fopen_sin_control(ruta, "rb");
    if (f == NULL)
        return CIERTO;   // no list yet
    char *texto = NULL;
    size_t n = 0, cap = 0;
    char bloque[4096];
    size_t k;
    while ((k = fread(bloque, 1, sizeof bloque, f)) > 0) {
        // The buffer grows to twice what is needed, which keeps reallocations few: the first full
        // block of 4096 gives 8192, the second fits, and the third needs 12288 and gives 24576. No
        // terminator is added, so the length travels with the text.
        if (n + k > cap) {
            cap = (n + k) * 2;
            texto = static_cast<char *>(mem_realloc(texto, cap));
        }
        memcpy(texto + n, bloque, k);
        n += k;
    }
    // The error state must be taken before fclose, after which f may no longer be used. Without
    // it, a read cut short would look like a normal end of file.
    BOOL leido = !ferror(f);
    fclose(f);
    BOOL ok = FALSO;
    if (!leido) {
        if (error != NULL) {
            snprintf(error->fichero, sizeof error->fichero, "%s", ruta);
            error->linea = 0;
            snprintf(error->motivo, sizeof error->motivo, "no se puede leer");
        }
    } else {
        // An empty file never allocates the buffer, so an empty string of length 0 stands in for
        // the NULL pointer.
        ok = tpl_lee_tipo_plano_texto(texto != NULL ? texto : "", n, ruta, tipopl, numPerifericos,
                                      numTiposPlanoPlanta, numGrupos, numPlantas, numPlanosCargas,
                                      numPlanosReplanteo, normaHorm, error);
    }
    if (texto != NULL)
        mem_free(texto);
    return ok;
}

/* ---------------------------------------------------------------- writing */

char *tpl_texto_tipo_plano(const tipo_plano_t *t)
{
    // Writes the layout that lee_lista reads, in the same order and with the words that older
    // versions lack, since the version written is TPL_VERSION. An array that is NULL is written
    // with count 0 whatever its counter says, so the counts match the lines that follow.
    tpl_texto_t x = {};
    ttex_printf(&x, "%hu\t; Version\n", (unsigned short)TPL_VERSION);
    int32_t numero = t->lista != NULL ? t->numero : 0;
    ttex_printf(&x, "%d\t; Numero de planos\n", (int)numero);
    for (int32_t i = 0; i < numero; i++) {
        const plano_t *p = &t->lista[i];
        ttex_printf(&x, "%d, %d\t; Tipo de plano y Periferico\n", (int)p->tipo, (int)p->periferico);
        int32_t nd = p->detalles != NULL ? p->numDetalles : 0;
        ttex_printf(&x, "%d\t; Numero de detalles\n", (int)nd);
        for (int32_t k = 0; k < nd; k++) {
            ttex_printf(&x, "%s\n", p->detalles[k].nombre != NULL ? p->detalles[k].nombre : "");
            ttex_palabra(&x, p->detalles[k].en_todos_los_planos, "en_todos_los_planos", "en_el_primer_plano");
        }
        ttex_palabra(&x, p->dibujar, "dibujar", "no_dibujar");
        ttex_palabra(&x, p->con_cuadro, "con_cuadro", "sin_cuadro");
        ttex_palabra(&x, p->con_cosmetica, "con_cosmetica", "sin_cosmetica");
        // The options have no layout for a type outside the range, so this is reported as an
        // internal error and no options are written for the plan.
        if (p->tipo < 0 || p->tipo >= NUM_TIPOS_PLANO)
            ERROR_INTERNO();
        else
            tpl_graba_opciones(&x, p);
    }
    int32_t nc = t->listaCaj != NULL ? t->numCajetines : 0;
    ttex_printf(&x, "%d\t; Numero de Cajetines\n", (int)nc);
    for (int32_t i = 0; i < nc; i++) {
        const cajetin_plano_t *c = &t->listaCaj[i];
        ttex_printf(&x, "%d\t; Periferico\n", (int)c->periferico);
        if (c->tipoCaj == CAJ_VACIO) {
            ttex_printf(&x, "V\t; Cajetin vacio\n");
            // Both measures go on one line because the reader rejects a height placed on the next.
            ttex_printf(&x, "%g, %g\t; Dimensiones x e y\n", c->ancho, c->alto);
        } else if (c->tipoCaj == CAJ_FICHERO) {
            ttex_printf(&x, "F\t; Cajetin en fichero:\n");
            // The precision stops the output at 8 characters, the longest name the reader accepts.
            ttex_printf(&x, "%.8s\n", c->fichero);
        } else {
            ttex_printf(&x, "N\t; Sin cajetin\n");
        }
    }
    int32_t nf = t->campoCaj != NULL ? t->numCampos : 0;
    ttex_printf(&x, "%d\t; Numero de Campos en Cajetines\n", (int)nf);
    for (int32_t i = 0; i < nf; i++) {
        ttex_printf(&x, "%s\n", t->campoCaj[i].nombre != NULL ? t->campoCaj[i].nombre : "");
        ttex_printf(&x, "%s\n", t->campoCaj[i].valor != NULL ? t->campoCaj[i].valor : "");
    }
    // The caller receives its own copy of the text and must release it with cad_libera, as
    // tpl_graba_tipo_plano does.
    char *r = cad_duplica(x.s != NULL ? x.s : "");
    ttex_libera(&x);
    return r;
}

// Cleans the list before saving it, so the caller's tipopl may come back with fewer details and
// different title block entries.
BOOL tpl_graba_tipo_plano(const char *nombreObra, const char *carpeta, const char *extension, tipo_plano_t *tipopl)
{
    char ruta[VELK_MAX_PATH];
    if (!tpl_nombre_fichero(nombreObra, carpeta, extension, ruta))
        return FALSO;
    tpl_depura_tipo_plano(tipopl);
    // An empty list is stored as no file at all, which tpl_lee_tipo_plano reads back as an empty
    // list. With no plans there is no device in use, so the clean-up has left no title blocks
    // either.
    if (tipopl->numero <= 0) {
        ASERTO(tipopl->numCajetines == 0);
        if (vdir_existe_fichero(ruta))
            vdir_remove(ruta);
        return CIERTO;
    }
    // The reverse also holds after the clean-up: with at least one plan, its device has an entry.
    ASERTO(tipopl->numCajetines > 0);
    char *texto = tpl_texto_tipo_plano(tipopl);
    size_t n = strlen(texto);
    vdir_crea_directorios_de_fichero(ruta);
    char *temporal = NULL;
    // The text goes to a temporary file first, and it takes the place of the real one only when
    // fwrite has accepted all of it. On a short write the temporary is deleted and the previous
    // list remains.
    FILE *f = fich_abre_temporal(ruta, "wb", &temporal);
    BOOL ok = fwrite(texto, 1, n, f) == n;
    cad_libera(texto);
    if (!ok) {
        lc_fclose(f);
        vdir_remove(temporal);
        cad_libera(temporal);
        return FALSO;
    }
    fich_cierra_sustituyendo(f, temporal, ruta);
    cad_libera(temporal);
    return CIERTO;
}

/* ---------------------------------------------------------------- clean-up */

static BOOL periferico_usado(const tipo_plano_t *t, int32_t periferico)
{
    // Plans marked as not to be drawn count here too, so their device keeps its title block in
    // case they are drawn again.
    for (int32_t i = 0; i < t->numero; i++)
        if (t->lista[i].periferico == periferico)
            return CIERTO;
    return FALSO;
}

// Brings the list into line with the files on disk in three steps. Afterwards each device used by
// a plan has a title block entry and no entry belongs to an unused device, which is what
// tpl_indice_cajetin relies on.
void tpl_depura_tipo_plano(tipo_plano_t *t)
{
    // 1. Details whose file vanished.
    for (int32_t i = 0; t->lista != NULL && i < t->numero; i++) {
        plano_t *p = &t->lista[i];
        int32_t k = 0;
        while (p->detalles != NULL && k < p->numDetalles) {
            char sufijo[VELK_MAX_PATH], ruta[VELK_MAX_PATH];
            snprintf(sufijo, sizeof sufijo, "/%s", p->detalles[k].nombre != NULL ? p->detalles[k].nombre : "");
            vplan_nombre_detalle(sufijo, ruta);
            // A NULL or empty name has to be tested apart, because the path built from it would
            // not name a detail.
            if (p->detalles[k].nombre != NULL && p->detalles[k].nombre[0] != '\0' && vdir_existe_fichero(ruta)) {
                k++;
                continue;
            }
            cad_libera(p->detalles[k].nombre);
            // Closes the gap and leaves k where it is, since the next detail has moved into that
            // place. With 4 details and k = 1, the 2 behind it move down.
            memmove(&p->detalles[k], &p->detalles[k + 1], (size_t)(p->numDetalles - k - 1) * sizeof(detalle_plano_t));
            // When the last detail goes the array goes with it, and the NULL pointer also ends the
            // loop.
            if (--p->numDetalles == 0) {
                mem_free(p->detalles);
                p->detalles = NULL;
            }
        }
    }
    // 2. Every device in use has an assignment; a vanished title block is none.
    for (int32_t i = 0; t->lista != NULL && i < t->numero; i++) {
        int32_t per = t->lista[i].periferico, j;
        for (j = 0; j < t->numCajetines; j++)
            if (t->listaCaj[j].periferico == per)
                break;
        // The search ran to the end, so j is the index of the new last entry. The array grows by
        // one, and the memset is needed because mem_realloc is not asked for zeroed memory here.
        if (j == t->numCajetines) {
            t->listaCaj = static_cast<cajetin_plano_t *>(
                mem_realloc(t->listaCaj, (size_t)(t->numCajetines + 1) * sizeof(cajetin_plano_t)));
            memset(&t->listaCaj[j], 0, sizeof(cajetin_plano_t));
            t->listaCaj[j].periferico = per;
            t->listaCaj[j].tipoCaj = CAJ_NINGUNO;
            t->numCajetines++;
        } else if (t->listaCaj[j].tipoCaj == CAJ_FICHERO) {
            // The copy has one byte more than the field, so the name is terminated even if it
            // fills the field completely.
            char caj[VELK_MAX_PATH], fpl[VELK_MAX_PATH], nombre[sizeof t->listaCaj[j].fichero + 1];
            memcpy(nombre, t->listaCaj[j].fichero, sizeof t->listaCaj[j].fichero);
            nombre[sizeof t->listaCaj[j].fichero] = '\0';
            // A title block needs both its CAJ and its FPL file; if either is missing the device
            // is left without one. Only the type changes, and the entry itself stays for the
            // device.
            if (!tpl_ruta_cajetin(nombre, "CAJ", caj) || !tpl_ruta_cajetin(nombre, "FPL", fpl) ||
                !vdir_existe_fichero(caj) || !vdir_existe_fichero(fpl))
                t->listaCaj[j].tipoCaj = CAJ_NINGUNO;
        }
    }
    // 3. Assignments of devices no plan uses.
    int32_t j = 0;
    while (j < t->numCajetines) {
        if (periferico_usado(t, t->listaCaj[j].periferico)) {
            j++;
            continue;
        }
        // The last entry fills the hole, so the order is not kept. j does not advance because the
        // entry moved in has yet to be checked: devices 0, 5, 2 with 5 unused become 0, 2, and the
        // 2 is examined next.
        t->listaCaj[j] = t->listaCaj[t->numCajetines - 1];
        t->numCajetines--;
    }
    if (t->numCajetines == 0 && t->listaCaj != NULL) {
        mem_free(t->listaCaj);
        t->listaCaj = NULL;
    }
}

/* ---------------------------------------------------------------- composition order */

static BOOL dibuja(const tipo_plano_t *t, int32_t i) { return t->lista[i].dibujar != 0; }

// CIERTO when an earlier plan to draw uses the device of plan i.
static BOOL periferico_anterior(const tipo_plano_t *t, int32_t i)
{
    // Plans that are not drawn are ignored, so the first drawn plan of a device is the one that
    // opens its group.
    for (int32_t k = 0; k < i; k++)
        if (dibuja(t, k) && t->lista[k].periferico == t->lista[i].periferico)
            return CIERTO;
    return FALSO;
}

// Counts the distinct devices among the plans to draw by counting the first plan of each. With
// drawn plans on devices 2, 0, 2, 1 the answer is 3.
int32_t tpl_num_perifericos_usados(const tipo_plano_t *t)
{
    int32_t n = 0;
    for (int32_t i = 0; t->lista != NULL && i < t->numero; i++)
        if (dibuja(t, i) && !periferico_anterior(t, i))
            n++;
    return n;
}

int32_t tpl_primer_plano(const tipo_plano_t *t)
{
    for (int32_t i = 0; t->lista != NULL && i < t->numero; i++)
        if (dibuja(t, i))
            return i;
    // At least one plan to draw is a precondition. Without one the error is raised and the answer
    // is the number of plans, an index past the end.
    ERROR_INTERNO();
    return t->numero;
}

// Steps from one device group to the next and answers t->numero when there are no more. For drawn
// plans on devices 2, 0, 2, 1 it goes from index 0 to 1, then to 3, then to 4, which is the end.
int32_t tpl_siguiente_periferico(int32_t indice, const tipo_plano_t *t)
{
    for (int32_t i = indice + 1; t->lista != NULL && i < t->numero; i++)
        if (dibuja(t, i) && !periferico_anterior(t, i))
            return i;
    return t->numero;
}

// Plans of type PLANO_REPLANTEO share their numbering with PLANO_PLANTA, so both count as one
// class.
static int32_t clase(int32_t tipo) { return tipo == PLANO_REPLANTEO ? PLANO_PLANTA : tipo; }

// Calls f(i) for the plans to draw in composition order until it answers CIERTO.
template <typename F> static int32_t recorre(const tipo_plano_t *t, F f)
{
    // The order groups plans by device, the devices by first appearance and the plans within each
    // by index: devices 2, 0, 2, 1 are visited as 0, 2, 1, 3. The answer is the index where f
    // stopped the walk, or -1 if it never did.
    if (t->lista == NULL)
        return -1;
    for (int32_t primero = 0; primero < t->numero; primero++) {
        if (!dibuja(t, primero) || periferico_anterior(t, primero))
            continue;
        // Starting at primero is enough, as no earlier plan to draw uses this device. Each plan to
        // draw is thus passed to f at most once, which the counters kept in the callers' lambdas
        // depend on.
        for (int32_t i = primero; i < t->numero; i++)
            if (dibuja(t, i) && t->lista[i].periferico == t->lista[primero].periferico && f(i))
                return i;
    }
    return -1;
}

// The number starts at 1 and counts plans of the same class in composition order up to the one
// asked for. With a PLANTA plan on device 2, a REPLANTEO on 0 and another PLANTA on 2, the
// REPLANTEO at index 1 is number 3. An index outside the list gives 0.
int32_t tpl_numero_plano(int32_t indice, const tipo_plano_t *t)
{
    if (indice < 0 || indice >= t->numero)
        return 0;
    int32_t c = clase(t->lista[indice].tipo), n = 0;
    recorre(t, [&](int32_t i) {
        if (clase(t->lista[i].tipo) == c)
            n++;
        return i == indice;
    });
    return n;
}

// The inverse of tpl_numero_plano: finds the plan that has number n, counted from 1, in the class
// of tipo. The increment sits behind the class test, so plans of other classes do not advance k.
// If there is no such plan, the error is raised and -1 is returned.
int32_t tpl_indice_plano_de_tipo(int32_t tipo, int32_t n, const tipo_plano_t *t)
{
    int32_t c = clase(tipo), k = 0;
    int32_t r = recorre(t, [&](int32_t i) { return clase(t->lista[i].tipo) == c && ++k == n; });
    if (r < 0)
        ERROR_INTERNO();
    return r;
}

// The clean-up guarantees an entry for the device of each plan, so not finding one is an internal
// error; the 0 after it is not a match.
int32_t tpl_indice_cajetin(int32_t periferico, const tipo_plano_t *t)
{
    for (int32_t i = 0; t->listaCaj != NULL && i < t->numCajetines; i++)
        if (t->listaCaj[i].periferico == periferico)
            return i;
    ERROR_INTERNO();
    return 0;
}

// USHRT_MAX in either end means it was not set and takes the limit of the range: with primerGroPl
// 1 and numGroPl 5, a pair of unset ends becomes 1 to 5. One of the pointers may be NULL, but not
// both.
void tpl_normaliza_rango(uint16_t *inic, uint16_t *fin, uint16_t primerGroPl, uint16_t numGroPl)
{
    ASERTO(inic != NULL || fin != NULL);
    ASERTO(primerGroPl == 0 || primerGroPl == 1);
    if (inic != NULL) {
        if (*inic == USHRT_MAX)
            *inic = primerGroPl;
        ASERTO(*inic >= primerGroPl && *inic <= numGroPl);
    }
    if (fin != NULL) {
        if (*fin == USHRT_MAX)
            *fin = numGroPl;
        // The end is checked only against the upper limit here; its lower limit follows from the
        // order check below when both ends are given.
        ASERTO(*fin <= numGroPl);
    }
    if (inic != NULL && fin != NULL)
        ASERTO(*inic <= *fin);
}
